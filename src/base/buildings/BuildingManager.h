#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "framework/Singletons.h"

class BaseBuildingBehaviour;
class SlotBuildingBehaviour;

// Offers the building slots by phase and safe-zone level, and keeps the resources that buildings are paid with.
class BuildingManager : public MonoSingleton<BuildingManager> {
public:
    // The new total and the change, which is 0 when the total was set outright.
    static inline engine::StaticEvent<int, int> OnResourceUpdated;

    // Left empty, it is filled from the scene. The tutorial offers the first two, and then the first three.
    engine::List<engine::Ref<SlotBuildingBehaviour>> allBuildingSlots;
    // The castle's.
    engine::Ref<SlotBuildingBehaviour> slotMain;
    // A decoration that is seen only behind the main menu.
    engine::Ref<engine::Object> firehall;
    // The smoke of damaged buildings, cleared whenever the slots are refreshed.
    engine::List<engine::Ref<engine::Object>> destroyEffectObjects;
    // The slot that the rider entered last.
    engine::Ref<SlotBuildingBehaviour> CurrentActiceSlotInteractive;
    // The castle, once built.
    engine::Ref<BaseBuildingBehaviour> HallTowerBuilding;

    void UpdateBuildingSlotsVisibility();
    void OnZoneLevelChanged() { UpdateBuildingSlotsVisibility(); }
    void HideAllSlots() { ShowFirstSlots(0); }
    void ShowTutorialSlot1() { ShowFirstSlots(2); }
    void ShowTutorialSlot2() { ShowFirstSlots(3); }
    void DestroyAllTempObject();

    void ResetForMainMenu();
    void ResetForGameplay();
    // Also shrinks the safe zone to its smallest.
    void ResetAllSlots();

    int CurrentResources() const { return currentResources; }
    void AddResources(int amount);
    bool CanAffordBuilding(int cost) const { return currentResources >= cost; }
    // Does nothing when there are too few.
    void SpendResources(int amount);
    // Sets the resources to what a level starts with.
    void SetUpSilver();
    void SetUpSilverTutorial(int silver);

    // Whether the castle has been begun.
    bool CheckSlotMain() const;
    static bool CheckSlotUnlockCondition(const SlotBuildingBehaviour& slot, int currentZoneLevel);
    // Of the castle; false without one.
    bool IsFullHealth() const;

private:
    void Start() override;
    void ShowFirstSlots(int count);

    int currentResources = 0;
};
