#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class BaseDamageableEntity;
class BuildingGraphics;
struct BuildingData;

// A building on a slot. It keeps the level and shows that level's model, which carries the health: zombies destroy the
// model, and the building puts up a new one at the next build phase. The castle and walls need no more than this.
class BaseBuildingBehaviour : public engine::Component {
public:
    engine::Ref<engine::Object> modelContainer;

    int CurrentLevel() const { return currentLevel; }
    // What its present level cost.
    int CurrentUpgradeCost() const { return currentUpgradeCost; }
    const engine::Shared<BuildingData>& BuildingConfig() const { return buildingConfig; }
    // Both are null while it lies in ruins.
    engine::Ref<::BuildingGraphics> BuildingGraphics() const { return buildingGraphics; }
    engine::Ref<::BaseDamageableEntity> BaseDamageableEntity() const { return baseDamageableEntity; }
    bool IsMaxLevel() const;

    virtual void Initialize(engine::Shared<BuildingData> config);
    // Also restores its health.
    virtual void ApplyLevelStats();
    // Its model has been knocked down, whichever model it was.
    virtual void OnDestroyBuilding();
    // There is a further level, and the safe zone is large enough for it.
    virtual bool CanUpgrade() const;
    virtual void SpawnModel();
    virtual void Upgrade();
    // Heals the model, or replaces one that was destroyed.
    virtual void Rebuild();

    void SetModelWall(int lv);

protected:
    bool IsInRuins() const;

    engine::Shared<BuildingData> buildingConfig;
    int currentLevel = 1;
    engine::Ref<::BaseDamageableEntity> baseDamageableEntity;
    engine::Ref<::BuildingGraphics> buildingGraphics;

private:
    void HandleModelDeath();

    int currentUpgradeCost = 0;
    engine::Ref<engine::Object> currentModel;
    // The first is the model that it was built with.
    int modelsSpawned = 0;
    // Which look a wall has.
    int levelUnlockCondition = 0;
};
