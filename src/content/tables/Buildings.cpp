/*
 * Builds the table of buildings, with one function for each kind that states only that kind's
 * figures. WithLevels completes each row: it numbers the levels, gives them a name, a text, a
 * picture and a model, and sets the castle level that each one waits for. BuildingTable calls the
 * functions in a fixed order and shares the finished table. No table is kept here, so a second
 * call builds a second one. The rows use designated initialisers, which must follow the order of
 * the fields in their struct.
 */
#include "content/tables/Buildings.h"

#include <array>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingIds.h"
#include "content/models/BuildingModels.h"
#include "content/prefabs/Allies.h"
#include "content/prefabs/Buildings.h"
#include "engine/render/Sprite.h"

using namespace engine;

// A house pays only its level in wood after a wave, so all prices are kept small enough for that to count.
namespace content {
namespace {

using Levels = std::array<BuildingLevelData, kBuildingLevels>;

// The castle level that each level of a building needs. The castle's own needs only the one before. A tower's second
// level comes with the first castle, so that a player who walks back to the tower the lessons built can make it
// stronger before learning what the castle's levels are for.
int CastleLevelNeeded(BuildingType type, int level) {
    // Level 1 of the castle comes out as 0, so it can go up before there is any castle. Under the
    // general rule below it would wait for itself.
    if (type == BuildingType::Base) return level - 1;
    // A tower's three levels therefore need castle levels 1, 1 and 3.
    if (type == BuildingType::Tower && level == 2) return 1;
    return level;
}

// Takes the building and its levels by value, so it can fill them in without touching the
// caller's. The position in `levels` is what numbers a level: the first entry is level 1, whatever
// its figures. Name, icon, model and unlock level are overwritten here, so a row that set them
// would gain nothing. Other fields that a row leaves out, such as percentAddHealth on a first
// level, keep their struct's default.
BuildingData WithLevels(BuildingData building, BuildingLook look, const std::string& description, Levels levels) {
    int number = 0;
    for (BuildingLevelData& level : levels) {
        // Counted up before use, because portraits, models and unlock levels all go by numbers
        // that start at 1.
        ++number;
        level.name = building.nameBase;
        // A level's own text wins. The houses and barracks use this to state a new figure at
        // levels 2 and 3, while the other buildings repeat one text throughout.
        if (level.description.empty()) level.description = description;
        level.icon = BuildingPortrait(look, number);
        level.towerModel = BuildingModelPrefab(look, number);
        level.levelUnlockCondition = CastleLevelNeeded(building.Type, number);
        // Comes last, so that a level is complete by the time it is shared.
        building.levelConfigs.Add(Share(level));
    }
    return building;
}

// Sets no damage, range or attack speed, since the castle does not shoot. Its levels matter most
// as the condition that CastleLevelNeeded puts on the other buildings.
BuildingData Castle() {
    return WithLevels({.ID = BuildingIds::Castle,
                       .nameBase = "Castle",
                       .HealthBase = 2500,
                       .Type = BuildingType::Base,
                       .prefab = PlainBuildingPrefab()},
                      BuildingLook::Castle, "Widens the safe zone.",
                      {{{.upgradeCost = 4},
                        {.percentAddHealth = 0.5f, .upgradeCost = 6},
                        {.percentAddHealth = 0.75f, .upgradeCost = 10}}});
}

// A smaller attackSpeed means a quicker tower: it falls from 1 to 0.7 here as the levels rise,
// while the ballista, described as slow, starts at 2.6. Range is written out in full for each
// level, unlike health and damage, which the levels give as additions to the base.
BuildingData ArrowTower() {
    return WithLevels({.ID = BuildingIds::ArrowTower,
                       .nameBase = "Arrow Tower",
                       .HealthBase = 300,
                       .AttackDamageBase = 24,
                       .Type = BuildingType::Tower,
                       .prefab = TowerPrefab()},
                      BuildingLook::ArrowTower, "Quick arrows. Hits flyers.",
                      {{{.attackRange = 5.5f, .attackSpeed = 1, .upgradeCost = 4},
                        {.percentAddHealth = 0.5f,
                         .percentAddDamage = 0.5f,
                         .attackRange = 6,
                         .attackSpeed = 0.85f,
                         .upgradeCost = 4},
                        {.percentAddHealth = 0.75f,
                         .percentAddDamage = 0.7f,
                         .attackRange = 6.5f,
                         .attackSpeed = 0.7f,
                         .upgradeCost = 6}}});
}

// The blast has its own radius and damage, given outright for each level (16, 26, 40) and not as a
// share of AttackDamageBase. Changing the base damage therefore leaves these figures as they are,
// and both need tuning together.
BuildingData CannonTower() {
    return WithLevels(
        {.ID = BuildingIds::CannonTower,
         .nameBase = "Cannon Tower",
         .HealthBase = 400,
         .AttackDamageBase = 28,
         .Type = BuildingType::Tower,
         .prefab = SpecialTowerPrefab(SpecialTowerType::Cannon)},
        BuildingLook::CannonTower, "Blasts crowds on the ground.",
        {{{.attackRange = 5, .attackSpeed = 2.4f, .radiusExplosion = 1.3f, .damageExplosion = 16, .upgradeCost = 6},
          {.percentAddHealth = 0.5f,
           .percentAddDamage = 0.5f,
           .attackRange = 5.5f,
           .attackSpeed = 2.2f,
           .radiusExplosion = 1.5f,
           .damageExplosion = 26,
           .upgradeCost = 5},
          {.percentAddHealth = 0.75f,
           .percentAddDamage = 0.8f,
           .attackRange = 6,
           .attackSpeed = 2,
           .radiusExplosion = 1.8f,
           .damageExplosion = 40,
           .upgradeCost = 7}}});
}

// Has a blast like the cannon's, but a smaller and weaker one at every level: 0.9 against 1.3 in
// radius and 10 against 16 in damage on the first.
BuildingData LightningTower() {
    return WithLevels(
        {.ID = BuildingIds::LightningTower,
         .nameBase = "Lightning Tower",
         .HealthBase = 260,
         .AttackDamageBase = 30,
         .Type = BuildingType::Tower,
         .prefab = SpecialTowerPrefab(SpecialTowerType::Lightning)},
        BuildingLook::LightningTower, "Never misses. Hits flyers.",
        {{{.attackRange = 5, .attackSpeed = 1.8f, .radiusExplosion = 0.9f, .damageExplosion = 10, .upgradeCost = 6},
          {.percentAddHealth = 0.5f,
           .percentAddDamage = 0.5f,
           .attackRange = 5.5f,
           .attackSpeed = 1.6f,
           .radiusExplosion = 1,
           .damageExplosion = 16,
           .upgradeCost = 5},
          {.percentAddHealth = 0.75f,
           .percentAddDamage = 0.8f,
           .attackRange = 6,
           .attackSpeed = 1.4f,
           .radiusExplosion = 1.2f,
           .damageExplosion = 25,
           .upgradeCost = 7}}});
}

// Uses the same prefab function as the arrow tower, so the two are told apart by their look and by
// the figures in this row.
BuildingData BallistaTower() {
    return WithLevels(
        {.ID = BuildingIds::BallistaTower,
         .nameBase = "Ballista Tower",
         .HealthBase = 450,
         .AttackDamageBase = 70,
         .Type = BuildingType::Tower,
         .prefab = TowerPrefab()},
        BuildingLook::BallistaTower, "Slow, heavy bolts. Hits flyers.",
        {{{.attackRange = 7.5f, .attackSpeed = 2.6f, .upgradeCost = 5},
          {.percentAddHealth = 0.5f, .percentAddDamage = 0.6f, .attackRange = 8, .attackSpeed = 2.4f, .upgradeCost = 5},
          {.percentAddHealth = 0.75f,
           .percentAddDamage = 0.9f,
           .attackRange = 8.5f,
           .attackSpeed = 2.2f,
           .upgradeCost = 7}}});
}

// The wood paid is only worded here, not set, so the texts must be kept in step with the payment.
// Each level adds 1 wood a wave, so the first two steps, at 2 wood each, earn their price back in
// two waves, and the last, at 1 wood, in one.
BuildingData House() {
    return WithLevels(
        {.ID = BuildingIds::House,
         .nameBase = "Lumber House",
         .HealthBase = 220,
         .Type = BuildingType::Resource,
         .prefab = HousePrefab()},
        BuildingLook::House, "Pays 1 wood after every wave.",
        {{{.upgradeCost = 2},
          {.description = "Pays 2 wood after every wave.", .percentAddHealth = 0.5f, .upgradeCost = 2},
          {.description = "Pays 3 wood after every wave.", .percentAddHealth = 0.75f, .upgradeCost = 1}}});
}

// The squad sizes and training times hold one entry for each level, in level order. The sizes
// appear again in the level texts, so a change to one needs the same change to the other.
BuildingData GuardBarracks() {
    const Squad guards{.ally = GuardPrefab(),
                       .stats = {.Health = 90, .Damage = 12, .AttackRange = 1, .MoveSpeed = 2.6f, .DetectionRange = 10},
                       .sizes = {2, 3, 4},
                       .trainingSeconds = {9, 8, 7}};
    return WithLevels({.ID = BuildingIds::MeleeBarracks,
                       .nameBase = "Guard Barracks",
                       .HealthBase = 400,
                       .Type = BuildingType::Troop,
                       .prefab = BarracksPrefab(guards)},
                      BuildingLook::GuardBarracks, "Keeps 2 guards in the field.",
                      {{{.upgradeCost = 5},
                        {.description = "Keeps 3 guards in the field.", .percentAddHealth = 0.5f, .upgradeCost = 3},
                        {.description = "Keeps 4 guards in the field.", .percentAddHealth = 0.75f, .upgradeCost = 4}}});
}

// Archers have less health than guards and train more slowly, but strike from 4.5 away instead of
// 1. The sizes and the texts are tied together as they are for the guards.
BuildingData ArcherBarracks() {
    const Squad archers{.ally = ArcherPrefab(),
                        .stats = {.Health = 40,
                                  .Damage = 14,
                                  .AttackCooldown = 1.3f,
                                  .AttackRange = 4.5f,
                                  .MoveSpeed = 2.4f,
                                  .DetectionRange = 11},
                        .sizes = {2, 3, 4},
                        .trainingSeconds = {11, 10, 9}};
    return WithLevels(
        {.ID = BuildingIds::ArcherBarracks,
         .nameBase = "Archer Barracks",
         .HealthBase = 320,
         .Type = BuildingType::Troop,
         .prefab = BarracksPrefab(archers)},
        BuildingLook::ArcherBarracks, "Keeps 2 archers in the field.",
        {{{.upgradeCost = 5},
          {.description = "Keeps 3 archers in the field.", .percentAddHealth = 0.5f, .upgradeCost = 3},
          {.description = "Keeps 4 archers in the field.", .percentAddHealth = 0.75f, .upgradeCost = 4}}});
}

BuildingData Wall() {
    return WithLevels({.ID = "8",
                       .nameBase = "Spiked Wall",
                       .HealthBase = 700,
                       .Type = BuildingType::Wall,
                       .prefab = PlainBuildingPrefab()},
                      BuildingLook::Wall, "Holds zombies up and pricks them.",
                      {{{.upgradeCost = 3},
                        {.percentAddHealth = 0.75f, .upgradeCost = 3},
                        {.percentAddHealth = 1, .upgradeCost = 4}}});
}

}  // namespace

// The list holds functions, not rows, and each is called as its turn comes. They must all have the
// same signature, or the type of the list cannot be deduced. A new building has to be added here
// to be in the table, and its place in the list is its place in the build panel.
Shared<BuildingConfig> BuildingTable() {
    BuildingConfig table;
    for (const auto row :
         {Castle, ArrowTower, CannonTower, LightningTower, BallistaTower, House, GuardBarracks, ArcherBarracks, Wall}) {
        table.Add(row());
    }
    return Share(table);
}

}  // namespace content
