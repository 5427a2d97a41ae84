/*
 * Turns the rider's trigger contacts into actions on slots, towers and trees, chosen by the tag of
 * the object touched. Entering a slot records it in builderActive and in BuildingManager, and only
 * then asks the HUD for the craft button, so the slot is already current when the button appears.
 * Leaving withdraws the button but keeps both records. Contacts are ignored while the rider is
 * dead.
 */
#include "base/menu/CharacterTriggerHandler.h"

#include "base/TreeInteractiveBehaviour.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/towers/TowerBehavior.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/avatar/PlayerAttackController.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/Tags.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using TemplateSystems::Controllers::Player::PlayerAttackController;

namespace {

Ref<UIGameCtr> Hud() {
    const auto screens = UISystems::UIManager::instance();
    return screens ? screens->UIGameplayCtr : nullptr;
}

}  // namespace

// References set beforehand are kept. The trigger handlers use characterEntity without a null
// test, so it must either be set or be found on this object.
void CharacterTriggerHandler::Wake() {
    if (!playerAttackController) playerAttackController = Owner().Get<PlayerAttackController>();
    if (!characterEntity) characterEntity = Owner().Get<BaseDamageableEntity>();
}

void CharacterTriggerHandler::OnTriggerEnter(Collider& other) {
    if (characterEntity->IsDead()) return;
    Object& item = other.Owner();
    if (item.HasTag(Tags::SlotBuilder)) EnterSlot(item);
    if (item.HasTag(Tags::Tower)) HandleTower(item, true);
    if (item.HasTag(Tags::Tree)) HandleTree(item, true);
}

void CharacterTriggerHandler::OnTriggerExit(Collider& other) {
    if (characterEntity->IsDead()) return;
    Object& item = other.Owner();
    // Unlike entry, this has no phase test: a rider who was standing on the marker when the build
    // phase ended still loses the button on riding off.
    if (item.HasTag(Tags::SlotBuilder) && Hud()) Hud()->ToggleButtonCrafting(false, nullptr);
    if (item.HasTag(Tags::Tower)) HandleTower(item, false);
    if (item.HasTag(Tags::Tree)) HandleTree(item, false);
}

void CharacterTriggerHandler::EnterSlot(Object& marker) {
    if (GameManager::Instance()->CurrentPhase() != GamePhase::BuildPhase) return;
    HandleSlotBuilder(marker);
    if (const Ref<UIGameCtr> hud = Hud()) {
        hud->ToggleButtonCrafting(true, marker);
        OnPlayerEnterMainHouse();
    }
}

void CharacterTriggerHandler::HandleSlotBuilder(Object& item) {
    // A failed lookup clears builderActive too, so the tutorial check that follows cannot count an
    // earlier slot.
    builderActive = item.GetInParents<SlotBuildingBehaviour>();
    if (builderActive) {
        BuildingManager::Instance()->CurrentActiceSlotInteractive = builderActive;
    } else {
        LOG_ERROR("Slot Builder is not empty or does not exist.");
    }
}

void CharacterTriggerHandler::HandleTower(Object& item, bool entering) {
    if (const Ref<TowerBehavior> tower = item.GetInParents<TowerBehavior>()) tower->ToggleAimRing(entering);
}

void CharacterTriggerHandler::HandleTree(Object& item, bool entering) {
    const Ref<TreeInteractiveBehaviour> tree = item.Get<TreeInteractiveBehaviour>();
    if (!tree || tree->IsDestroyed()) return;
    if (entering) {
        // The callback holds its own reference to the rider, not this handler, and tests it
        // whenever it runs, because the chop may outlast either.
        tree->ChopTree([rider = playerAttackController] {
            if (rider) rider->UseAxe();
        });
    } else {
        tree->CancelChop();
    }
}

void CharacterTriggerHandler::OnPlayerEnterMainHouse() {
    const auto isAt = [this](BuildingType type) { return builderActive && builderActive->SlotType() == type; };
    if (isAt(BuildingType::Resource)) Tutorial::CompleteIfCurrent(TutorialStepID::Build_House);
    // A slot of whatever type satisfies this step, while its neighbours depend on the type and
    // fail when there is no slot.
    Tutorial::CompleteIfCurrent(TutorialStepID::Tutorial_Begin);
    if (isAt(BuildingType::Tower)) Tutorial::CompleteIfCurrent(TutorialStepID::Build_Tower);
}
