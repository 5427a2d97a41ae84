#pragma once

#include "engine/scene/Component.h"

namespace TemplateSystems::Controllers::Player {
class PlayerAttackController;
}
class BaseDamageableEntity;
class SlotBuildingBehaviour;

// What the living rider does by riding up to something: a slot offers the craft button, a tower shows its range and a
// tree is chopped.
class CharacterTriggerHandler : public engine::Component {
public:
    // Both are taken from its own object when not set.
    engine::Ref<TemplateSystems::Controllers::Player::PlayerAttackController> playerAttackController;
    engine::Ref<BaseDamageableEntity> characterEntity;

    void HandleSlotBuilder(engine::Object& item);
    void HandleTower(engine::Object& item, bool entering);
    // Completes the tutorial step that leads to the slot just entered.
    void OnPlayerEnterMainHouse();

private:
    void Wake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EnterSlot(engine::Object& marker);
    void HandleTree(engine::Object& item, bool entering);

    engine::Ref<SlotBuildingBehaviour> builderActive;
};
