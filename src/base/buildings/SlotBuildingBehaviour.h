#pragma once

#include "base/buildings/BuildingType.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Image;
class ParticleSystem;
}  // namespace engine

class BaseBuildingBehaviour;
struct BuildingData;

// A plot that holds one building. Building on it, and each upgrade, takes two seconds.
class SlotBuildingBehaviour : public engine::Component {
public:
    BuildingType slotBuildingType = BuildingType::Base;
    engine::Ref<engine::Object> parentBuilding;
    // The marker that the rider walks onto.
    engine::Ref<engine::Object> model;
    engine::Ref<engine::ParticleSystem> disapearEffect;
    engine::Ref<engine::ParticleSystem> buildingEffect;
    // The safe-zone level from which it is offered. On a wall slot it also picks the wall's look.
    int levelUnlockCondition = 0;
    // Its object is active exactly while the work goes on.
    engine::Ref<engine::Image> buildingProgressSlider;
    // The marker's trigger.
    engine::Ref<engine::Collider> Collider;
    // Optional, and shown together with the progress.
    engine::Ref<engine::Object> buildingSite;
    // Optional parts of the marker: what it shows on bare ground, and what it shows by a building.
    engine::Ref<engine::Object> emptyMarker;
    engine::Ref<engine::Object> upgradeMarker;

    BuildingType SlotType() const { return slotBuildingType; }
    int LevelUnlockCondition() const { return levelUnlockCondition; }
    // Null until the first work is done.
    engine::Ref<BaseBuildingBehaviour> BuildingBehaviour() const { return buildingBehaviour; }
    // False from the moment the first work begins.
    bool IsEmpty() const { return isEmpty; }
    bool IsBuilding() const { return isBuilding; }

    // Builds on an empty slot, or upgrades its building. It is for the caller to check that the price can be paid.
    void BuildTower(engine::Shared<BuildingData> config);
    void SpawnBuilding(engine::Shared<BuildingData> config);
    // Removes the building, and calls off any work in progress.
    void ResetSlot();
    void ToggleRendererSlot(bool value);
    void PlayBuildingAnimation(engine::Callback onComplete);
    void OnZoneLevelChanged();

private:
    void Start() override;

    void BeginBuild(const engine::Shared<BuildingData>& config);
    void FinishBuild(const engine::Shared<BuildingData>& config);
    void BeginUpgrade(const BuildingData& config);
    void FinishUpgrade();
    engine::Routine Work(engine::Callback onComplete);
    void ShowWork(bool shown);
    void EndWork();
    void DressMarker();

    engine::Ref<engine::Object> buildingObj;
    engine::Ref<BaseBuildingBehaviour> buildingBehaviour;
    engine::RoutineHandle work;
    bool isBuilding = false;
    bool isEmpty = true;
};
