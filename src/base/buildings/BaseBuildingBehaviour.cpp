/*
 * Keeps a building's level and puts up the model that belongs to it. Health sits on the model, so
 * each new model means looking up its components again, subscribing to its death and applying the
 * level's stats. SpawnModel therefore always comes before ApplyLevelStats. The build phase event
 * calls Rebuild, which is virtual, so subclasses join in through their overrides.
 */
#include "base/buildings/BaseBuildingBehaviour.h"

#include "base/SafeZoneController.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "base/towers/BuildingGraphics.h"
#include "combat/BaseDamageableEntity.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr float kUpgradeStretch = 1.2f;
constexpr float kUpgradeStretchSeconds = 0.2f;

void StretchAndSettle(Object& object) {
    // Grows the height to 1.2 in 0.2 seconds, then returns the whole scale to one in another 0.2.
    Tweens::ScaleY(object, kUpgradeStretch, kUpgradeStretchSeconds).SetEase(Ease::OutBack).OnComplete([&object] {
        Tweens::Scale(object, kOne, kUpgradeStretchSeconds).SetEase(Ease::OutBack);
    });
}

}  // namespace

void BaseBuildingBehaviour::Initialize(Shared<BuildingData> config) {
    // Comes first, as everything below reads the config.
    buildingConfig = std::move(config);
    currentUpgradeCost = buildingConfig->GetCostUpgrade(currentLevel);
    SpawnModel();
    GameManager::Instance()->OnBuildPhaseStart.Add(this, &BaseBuildingBehaviour::Rebuild);
    if (buildingConfig->Type == BuildingType::Base) BuildingManager::Instance()->HallTowerBuilding = this;
    ApplyLevelStats();
}

void BaseBuildingBehaviour::SpawnModel() {
    ++modelsSpawned;
    if (currentModel) currentModel->Destroy();
    currentModel = Instantiate(buildingConfig->GetLevelData(currentLevel)->towerModel, {.parent = modelContainer});

    baseDamageableEntity = currentModel->Get<::BaseDamageableEntity>();
    // The subscription belongs to this one model, so it is made again for every model spawned.
    if (baseDamageableEntity) baseDamageableEntity->onDeath.Add(this, &BaseBuildingBehaviour::HandleModelDeath);
    buildingGraphics = currentModel->Get<::BuildingGraphics>();
}

void BaseBuildingBehaviour::ApplyLevelStats() {
    if (!baseDamageableEntity) return;
    baseDamageableEntity->Initialize(buildingConfig->GetLevelDataUpgrade(currentLevel)->health, true);
}

void BaseBuildingBehaviour::HandleModelDeath() {
    if (buildingConfig->Type == BuildingType::Base) GameManager::Instance()->HandleLevelFailed();
    // A virtual call, through which a subclass stops its own work, as the barracks do with their
    // training.
    OnDestroyBuilding();
}

void BaseBuildingBehaviour::OnDestroyBuilding() {
    // Only the fall of the building as it was first put up is heard; its rebuilt and upgraded models go quietly.
    if (modelsSpawned == 1) Audio_Manager::instance()->play("sfx_building_destroy");
}

bool BaseBuildingBehaviour::IsMaxLevel() const {
    // Levels count from 1, so with three entries level 3 is the last.
    return currentLevel >= buildingConfig->levelConfigs.Count();
}

bool BaseBuildingBehaviour::IsInRuins() const {
    return !currentModel || (baseDamageableEntity && baseDamageableEntity->IsDead());
}

bool BaseBuildingBehaviour::CanUpgrade() const {
    // The maximum is tested first, so the next level is looked up only if it exists: at level 3 of
    // 3, level 4 is never asked for.
    return !IsMaxLevel() && SafeZoneController::Instance()->CurrentZoneLevel() >=
                                buildingConfig->GetLevelData(currentLevel + 1)->levelUnlockCondition;
}

void BaseBuildingBehaviour::Upgrade() {
    // Raised first, because the cost, the model and the stats below are all read by currentLevel.
    // There is no check here; callers ask CanUpgrade beforehand. A building in ruins comes out
    // standing, since it gets a new model.
    ++currentLevel;
    currentUpgradeCost = buildingConfig->GetCostUpgrade(currentLevel);
    SpawnModel();
    // Stretches the container rather than the model, so replacing the model does not cut the tween
    // short.
    StretchAndSettle(*modelContainer);
    ApplyLevelStats();
}

void BaseBuildingBehaviour::Rebuild() {
    if (baseDamageableEntity && !baseDamageableEntity->IsDead()) {
        baseDamageableEntity->HealAll();
        return;
    }
    SpawnModel();
    ApplyLevelStats();
    // The fresh model does not know which look the wall had, so the remembered one is applied
    // again.
    if (buildingConfig->Type == BuildingType::Wall) SetModelWall(levelUnlockCondition);
}

void BaseBuildingBehaviour::SetModelWall(int lv) {
    if (!buildingGraphics) return;
    levelUnlockCondition = lv;
    buildingGraphics->SetModel(lv);
}
