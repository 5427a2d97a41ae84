#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/input/TouchInterfaces.h"

namespace TemplateSystems {

class PipeLine;

// The bin beside the shop, there in build phases only. It takes a bought piece back for half its price.
class TrashPipePlace : public engine::Component, public IDroppable {
public:
    // Where a piece in hand is nearest the bin. A piece floats high and ahead of the finger, so when the finger is on
    // the bin, the piece is over and beyond it. Unset, it is the bin's own place.
    engine::Ref<engine::Object> mouth;
    // Shown while a piece that the bin would take is held over it.
    engine::Ref<engine::Object> litLook;

    engine::Vec3 DropPoint() const;
    bool IsLit() const;

    void OnDropEnter(IDraggable& draggable) override;
    void OnDropExit(IDraggable&) override { SetLit(false); }
    void OnDrop(IDraggable& draggable) override;

    void DeletePipe(PipeLine& pipe);
    void EnableTrashPipePlace();
    void DisableTrashPipePlace();

private:
    void OnEnable() override;
    void SetLit(bool lit);

    bool isListening = false;
};

}  // namespace TemplateSystems
