#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class MeshRenderer;
struct Material;
}  // namespace engine

// A tree the rider fells for building resources. Hits are kept when the rider walks away.
class TreeInteractiveBehaviour : public engine::Component {
public:
    int hitsToChop = 3;
    int amount = 1;
    engine::Ref<engine::MeshRenderer> renderer;
    // The label that rises from a felled tree, and its text. Both are optional.
    engine::Ref<engine::Object> info;
    engine::Ref<engine::Label> txtAmount;
    // Outside the safe zone, and inside it.
    std::vector<engine::Shared<engine::Material>> dead_materials;
    std::vector<engine::Shared<engine::Material>> live_materials;

    bool IsDestroyed() const { return isDestroyed; }

    // Stands it up again, unhurt.
    void Init();
    void UpdateRendererByState();
    // `callback` runs at each hit.
    void ChopTree(engine::Callback callback);
    void CancelChop();
    void PlayChopEffect();
    void ShowInfoEffect();
    void DestroyTree();

private:
    void Wake() override;
    void Start() override;

    engine::Routine Chop(engine::Callback swingAxe);
    engine::Routine HideSoon();

    int currentHits = 0;
    bool isDestroyed = false;
    engine::RoutineHandle chopping;
    engine::Vec3 restScale{1};
    engine::Vec3 infoRestPosition{0};
};
