/*
 * Decides which building slots are on show and holds the resources spent on them. Phase changes
 * and zone growth lead to UpdateBuildingSlotsVisibility, which applies the general rule and then
 * lets the tutorial override it. Switching between menu and game resets the slots or swaps the
 * decoration. Changes to the resources are announced through OnResourceUpdated, so displays need
 * not poll.
 */
#include "base/buildings/BuildingManager.h"

#include "base/SafeZoneController.h"
#include "base/buildings/BaseBuildingBehaviour.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "combat/BaseDamageableEntity.h"
#include "data/tables/GameConfig.h"
#include "engine/scene/Find.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using UISystems::UIManager;

void BuildingManager::Start() {
    if (allBuildingSlots.empty()) allBuildingSlots = FindAll<SlotBuildingBehaviour>();
    UpdateBuildingSlotsVisibility();

    GameManager::Instance()->OnCombatPhaseStart.Add(this, &BuildingManager::UpdateBuildingSlotsVisibility);
    GameManager::Instance()->OnBuildPhaseStart.Add(this, &BuildingManager::UpdateBuildingSlotsVisibility);
    UIManager::onMenuSet.Add(this, &BuildingManager::ResetForMainMenu);
    UIManager::onGameSet.Add(this, &BuildingManager::ResetForGameplay);
}

void BuildingManager::UpdateBuildingSlotsVisibility() {
    const int zoneLevel = SafeZoneController::Instance()->CurrentZoneLevel();
    const GamePhase phase = GameManager::Instance()->CurrentPhase();
    // In the end phase the slots stay as they were; the effects are still cleared and the tutorial
    // still has its say.
    if (phase != GamePhase::EndPhase) {
        for (const auto& slot : allBuildingSlots) {
            slot->ToggleRendererSlot(phase == GamePhase::BuildPhase && CheckSlotUnlockCondition(*slot, zoneLevel));
        }
    }
    DestroyAllTempObject();

    // Must follow the general rule, whose result it replaces. The numbers in the method names are
    // not slot counts: the tower step shows the first three slots, the house step the first two.
    if (Tutorial::IsCurrent(TutorialStepID::Build_Tower)) ShowTutorialSlot2();
    if (Tutorial::IsCurrent(TutorialStepID::Build_House)) ShowTutorialSlot1();
    if (Tutorial::IsCurrent(TutorialStepID::Start_Attack)) HideAllSlots();
}

void BuildingManager::ShowFirstSlots(int count) {
    // Goes by the order of the list and hides the rest, so 0 hides all and a count beyond the list
    // shows all.
    for (int i = 0; i < allBuildingSlots.Count(); ++i) allBuildingSlots[i]->ToggleRendererSlot(i < count);
}

void BuildingManager::DestroyAllTempObject() {
    for (const Ref<Object>& effect : destroyEffectObjects) {
        // An effect may have been destroyed already, which leaves a null entry.
        if (effect) effect->Destroy();
    }
    destroyEffectObjects.clear();
}

void BuildingManager::ResetForMainMenu() {
    ResetAllSlots();
    // Has to come after the reset, because ResetSlot turns the marker of each slot it clears back
    // on.
    HideAllSlots();
    if (firehall) firehall->SetActive(true);
}

void BuildingManager::ResetForGameplay() {
    if (firehall) firehall->SetActive(false);
}

void BuildingManager::ResetAllSlots() {
    for (const auto& slot : allBuildingSlots) slot->ResetSlot();
    // If the castle's slot is in the list as well, this second call does nothing, as the slot is
    // empty by then.
    if (slotMain) slotMain->ResetSlot();
    SafeZoneController::Instance()->ResetSafeZone();
}

void BuildingManager::AddResources(int amount) {
    // Saturates instead of wrapping round at the limits of int.
    currentResources = SaturatingAdd(currentResources, amount);
    OnResourceUpdated.Raise(currentResources, amount);
}

void BuildingManager::SpendResources(int amount) {
    // Spending is a negative addition, so listeners hear it the same way: 20 out of 50 raises a
    // total of 30 and a change of -20.
    if (CanAffordBuilding(amount)) AddResources(-amount);
}

void BuildingManager::SetUpSilver() {
    SetUpSilverTutorial(GameManager::Instance()->GameConfig()->silverStart);
}

void BuildingManager::SetUpSilverTutorial(int silver) {
    currentResources = silver;
    OnResourceUpdated.Raise(currentResources, 0);
}

bool BuildingManager::CheckSlotMain() const {
    return !slotMain->IsEmpty();
}

bool BuildingManager::CheckSlotUnlockCondition(const SlotBuildingBehaviour& slot, int currentZoneLevel) {
    // The castle's slot is exempt from the zone level, since building the castle is what first
    // enlarges the zone.
    return slot.SlotType() == BuildingType::Base || currentZoneLevel >= slot.LevelUnlockCondition();
}

bool BuildingManager::IsFullHealth() const {
    // False as well when the castle's model carries no health component.
    const Ref<BaseDamageableEntity> health = HallTowerBuilding ? HallTowerBuilding->BaseDamageableEntity() : nullptr;
    return health && health->IsFullHealth();
}
