#pragma once

#include "engine/scene/Component.h"
#include "framework/input/TouchInterfaces.h"

namespace TemplateSystems {

class PipeLine;

// The bin beside the shop, there in build phases only. It takes a bought piece back for half its price.
class TrashPipePlace : public engine::Component, public IDroppable {
public:
    void OnDropEnter(IDraggable&) override {}
    void OnDropExit(IDraggable&) override {}
    void OnDrop(IDraggable& draggable) override;

    void DeletePipe(PipeLine& pipe);
    void EnableTrashPipePlace();
    void DisableTrashPipePlace();

private:
    void OnEnable() override;

    bool isListening = false;
};

}  // namespace TemplateSystems
