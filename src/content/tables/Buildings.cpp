#include "content/tables/Buildings.h"

#include <array>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingIds.h"
#include "content/models/BuildingModels.h"
#include "content/prefabs/Allies.h"
#include "content/prefabs/Buildings.h"
#include "engine/render/Sprite.h"

using namespace engine;

// A level starts with 60 resources, of which the castle takes 45. The rest of a base is paid for by trees, at 6 each,
// and by houses.
namespace content {
namespace {

using Levels = std::array<BuildingLevelData, kBuildingLevels>;

// A building's level n needs a castle of that level; the castle's own needs only the one before.
BuildingData WithLevels(BuildingData building, BuildingLook look, const std::string& description, Levels levels) {
    int number = 0;
    for (BuildingLevelData& level : levels) {
        ++number;
        level.name = building.nameBase;
        if (level.description.empty()) level.description = description;
        level.icon = BuildingPortrait(look, number);
        level.towerModel = BuildingModelPrefab(look, number);
        level.levelUnlockCondition = building.Type == BuildingType::Base ? number - 1 : number;
        building.levelConfigs.Add(Share(level));
    }
    return building;
}

BuildingData Castle() {
    return WithLevels({.ID = BuildingIds::Castle, .nameBase = "Castle", .HealthBase = 900, .Type = BuildingType::Base, .prefab = PlainBuildingPrefab()},
        BuildingLook::Castle, "Widens the safe zone.",
        {{{.upgradeCost = 45},
          {.percentAddHealth = 0.5f, .upgradeCost = 15},
          {.percentAddHealth = 0.75f, .upgradeCost = 24}}});
}

BuildingData ArrowTower() {
    return WithLevels({.ID = BuildingIds::ArrowTower, .nameBase = "Arrow Tower", .HealthBase = 220, .AttackDamageBase = 10,
                       .Type = BuildingType::Tower, .prefab = TowerPrefab()},
        BuildingLook::ArrowTower, "Quick arrows. Hits flyers.",
        {{{.attackRange = 5.5f, .attackSpeed = 1, .upgradeCost = 8},
          {.percentAddHealth = 0.5f, .percentAddDamage = 0.5f, .attackRange = 6, .attackSpeed = 0.85f, .upgradeCost = 7},
          {.percentAddHealth = 0.75f, .percentAddDamage = 0.7f, .attackRange = 6.5f, .attackSpeed = 0.7f, .upgradeCost = 11}}});
}

BuildingData CannonTower() {
    return WithLevels({.ID = BuildingIds::CannonTower, .nameBase = "Cannon Tower", .HealthBase = 280, .AttackDamageBase = 14,
                       .Type = BuildingType::Tower, .prefab = SpecialTowerPrefab(SpecialTowerType::Cannon)},
        BuildingLook::CannonTower, "Blasts crowds on the ground.",
        {{{.attackRange = 5, .attackSpeed = 2.4f, .radiusExplosion = 1.3f, .damageExplosion = 10, .upgradeCost = 12},
          {.percentAddHealth = 0.5f, .percentAddDamage = 0.5f, .attackRange = 5.5f, .attackSpeed = 2.2f,
           .radiusExplosion = 1.5f, .damageExplosion = 16, .upgradeCost = 10},
          {.percentAddHealth = 0.75f, .percentAddDamage = 0.8f, .attackRange = 6, .attackSpeed = 2,
           .radiusExplosion = 1.8f, .damageExplosion = 24, .upgradeCost = 14}}});
}

BuildingData LightningTower() {
    return WithLevels({.ID = BuildingIds::LightningTower, .nameBase = "Lightning Tower", .HealthBase = 180, .AttackDamageBase = 18,
                       .Type = BuildingType::Tower, .prefab = SpecialTowerPrefab(SpecialTowerType::Lightning)},
        BuildingLook::LightningTower, "Never misses. Hits flyers.",
        {{{.attackRange = 5, .attackSpeed = 1.8f, .radiusExplosion = 0.9f, .damageExplosion = 6, .upgradeCost = 14},
          {.percentAddHealth = 0.5f, .percentAddDamage = 0.5f, .attackRange = 5.5f, .attackSpeed = 1.6f,
           .radiusExplosion = 1, .damageExplosion = 10, .upgradeCost = 11},
          {.percentAddHealth = 0.75f, .percentAddDamage = 0.8f, .attackRange = 6, .attackSpeed = 1.4f,
           .radiusExplosion = 1.2f, .damageExplosion = 15, .upgradeCost = 15}}});
}

BuildingData BallistaTower() {
    return WithLevels({.ID = BuildingIds::BallistaTower, .nameBase = "Ballista Tower", .HealthBase = 320, .AttackDamageBase = 36,
                       .Type = BuildingType::Tower, .prefab = TowerPrefab()},
        BuildingLook::BallistaTower, "Slow, heavy bolts. Hits flyers.",
        {{{.attackRange = 7.5f, .attackSpeed = 2.6f, .upgradeCost = 12},
          {.percentAddHealth = 0.5f, .percentAddDamage = 0.6f, .attackRange = 8, .attackSpeed = 2.4f, .upgradeCost = 10},
          {.percentAddHealth = 0.75f, .percentAddDamage = 0.9f, .attackRange = 8.5f, .attackSpeed = 2.2f, .upgradeCost = 14}}});
}

BuildingData House() {
    return WithLevels({.ID = BuildingIds::House, .nameBase = "Lumber House", .HealthBase = 160, .Type = BuildingType::Resource, .prefab = HousePrefab()},
        BuildingLook::House, "Pays 1 wood after every wave.",
        {{{.upgradeCost = 3},
          {.description = "Pays 2 wood after every wave.", .percentAddHealth = 0.5f, .upgradeCost = 2},
          {.description = "Pays 3 wood after every wave.", .percentAddHealth = 0.75f, .upgradeCost = 2}}});
}

BuildingData GuardBarracks() {
    const Squad guards{.ally = GuardPrefab(),
                       .stats = {.Health = 60, .Damage = 8, .AttackRange = 1, .MoveSpeed = 2.6f, .DetectionRange = 10},
                       .sizes = {2, 3, 4},
                       .trainingSeconds = {9, 8, 7}};
    return WithLevels({.ID = BuildingIds::MeleeBarracks, .nameBase = "Guard Barracks", .HealthBase = 300,
                       .Type = BuildingType::Troop, .prefab = BarracksPrefab(guards)},
        BuildingLook::GuardBarracks, "Keeps 2 guards in the field.",
        {{{.upgradeCost = 10},
          {.description = "Keeps 3 guards in the field.", .percentAddHealth = 0.5f, .upgradeCost = 8},
          {.description = "Keeps 4 guards in the field.", .percentAddHealth = 0.75f, .upgradeCost = 10}}});
}

BuildingData ArcherBarracks() {
    const Squad archers{.ally = ArcherPrefab(),
                        .stats = {.Health = 30, .Damage = 8, .AttackCooldown = 1.3f, .AttackRange = 4.5f, .MoveSpeed = 2.4f, .DetectionRange = 11},
                        .sizes = {2, 3, 4},
                        .trainingSeconds = {11, 10, 9}};
    return WithLevels({.ID = BuildingIds::ArcherBarracks, .nameBase = "Archer Barracks", .HealthBase = 240,
                       .Type = BuildingType::Troop, .prefab = BarracksPrefab(archers)},
        BuildingLook::ArcherBarracks, "Keeps 2 archers in the field.",
        {{{.upgradeCost = 12},
          {.description = "Keeps 3 archers in the field.", .percentAddHealth = 0.5f, .upgradeCost = 9},
          {.description = "Keeps 4 archers in the field.", .percentAddHealth = 0.75f, .upgradeCost = 11}}});
}

BuildingData Wall() {
    return WithLevels({.ID = "8", .nameBase = "Spiked Wall", .HealthBase = 400, .Type = BuildingType::Wall, .prefab = PlainBuildingPrefab()},
        BuildingLook::Wall, "Holds zombies up and pricks them.",
        {{{.upgradeCost = 6},
          {.percentAddHealth = 0.75f, .upgradeCost = 6},
          {.percentAddHealth = 1, .upgradeCost = 9}}});
}

}  // namespace

Shared<BuildingConfig> BuildingTable() {
    BuildingConfig table;
    for (const auto row : {Castle, ArrowTower, CannonTower, LightningTower, BallistaTower, House, GuardBarracks, ArcherBarracks, Wall}) {
        table.Add(row());
    }
    return Share(table);
}

}  // namespace content
