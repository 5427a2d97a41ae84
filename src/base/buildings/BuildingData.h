#pragma once

#include <optional>
#include <string>

#include "base/buildings/BuildingType.h"
#include "data/tables/Table.h"
#include "engine/scene/Prefab.h"

namespace engine {
struct Sprite;
}

// One level of a building.
struct BuildingLevelData {
    float Health() const { return health; }
    float AttackDamage() const { return attackDamage; }

    std::string name;
    engine::Shared<engine::Sprite> icon;  // that of level 1 stands for the building on its card
    engine::Prefab towerModel;
    std::string description;
    // Fractions that add up from level to level: 0.2 is 20% more.
    float percentAddHealth = 0;
    float percentAddDamage = 0;
    float attackRange = 0;
    float attackSpeed = 0;  // seconds between attacks
    float radiusExplosion = 0;
    float damageExplosion = 0;
    int maxTargets = 1;
    int upgradeCost = 0;           // the building resources that reach this level
    int levelUnlockCondition = 0;  // the safe-zone level it needs
    // Filled in only by GetLevelDataUpgrade.
    float health = 0;
    float attackDamage = 0;
};

// One kind of building with all of its levels, which count from 1.
struct BuildingData {
    // 0 for a level it does not have.
    int GetCostUpgrade(int level) const;
    // These two log a level it does not have, and give null.
    engine::Shared<BuildingLevelData> GetLevelData(int level) const;
    // A copy with health and damage worked out. Without a card level, that of the player's card counts.
    engine::Shared<BuildingLevelData> GetLevelDataUpgrade(int level, std::optional<int> levelCard = {}) const;
    float GetTotalPercentAddHealth(int level) const;
    float GetTotalPercentAddDamage(int level) const;
    float GetHealthUpgrade(int level, int levelCard) const;
    float GetDamageUpgrade(int level, int levelCard) const;

    std::string ID;
    std::string nameBase;
    float HealthBase = 0;
    float AttackDamageBase = 0;
    int LevelIndexUnlock = 0;  // the chapter index from which it can be built
    BuildingType Type = BuildingType::Base;
    engine::List<engine::Shared<BuildingLevelData>> levelConfigs;
    // What stands on the slot.
    engine::Prefab prefab;
};

struct BuildingConfig : Table<BuildingData> {
    // The buildings whose cards a new player has.
    engine::List<engine::Shared<BuildingData>> InitializeData() const;
};
