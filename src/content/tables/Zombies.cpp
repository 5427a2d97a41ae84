/*
 * Holds the records of the nine enemies and hands them out whole or by type. Kind joins a stat
 * block and a build into one record with its prefab, MakeZombies lists the records, and the static
 * table keeps them, so that Zombies and Zombie read the same set. Growth by level is a separate
 * record that does not touch the table.
 */
#include "content/tables/Zombies.h"

#include "content/models/EnemyModels.h"
#include "content/prefabs/Bullets.h"
#include "content/prefabs/ZombiePrefab.h"
#include "engine/core/Static.h"

using namespace engine;

namespace content {
namespace {

using enum EnemyType;
using enum EnemyTier;
using enum ZombieStyle;
using Ostrel::TargetType;

// Speed and reach are given once, in the build, and copied into the stats, so that the two cannot
// disagree. A moveSpeed or attackRange written in a row's stats would be overwritten. The
// Spitter's reach of 3.5 becomes an attackRange of 4.
Shared<EnemyData> Kind(std::string name, EnemyType type, EnemyTier tier, EnemyStats stats, ZombieBuild build) {
    stats.moveSpeed = build.speed;
    // A little more than its reach, so that a blast is not wasted on a target that was jostled away.
    stats.attackRange = build.reach + 0.5f;
    // The build is moved away in this statement, so its speed and reach have to be read before it.
    return Share(EnemyData{.enemyType = type,
                           .enemyTier = tier,
                           .prefab = ZombiePrefab(std::move(name), tier, std::move(build)),
                           .stats = stats});
}

// The rows with the Shooting style, Spitter and Witch, also name a bullet, and the others leave it
// out. Each type has a single row, so a lookup by type has one answer.
EnemiesDatabase MakeZombies() {
    const List<TargetType> anything{TargetType::Player, TargetType::Tower, TargetType::HouseResource, TargetType::Base};
    // These push past the troops. So do bosses: only one soldier at a time can strike a zombie, and a boss who stopped
    // for each would stand for minutes where no tower reaches him.
    const List<TargetType> buildings{TargetType::Tower, TargetType::HouseResource, TargetType::Base};

    // clang-format off
    return {{
        Kind("Walker", NormalZombie, Regular, {.hp = 50, .damage = {8, 8}, .gold = 2, .attackCooldown = 1.2f},
             {.addModel = AddWalkerModel, .speed = 1.4f, .reach = 1.0f, .prey = anything}),
        Kind("Runner", HuntingZombie, Regular, {.hp = 28, .damage = {6, 6}, .gold = 2, .attackCooldown = 0.8f},
             {.addModel = AddRunnerModel, .speed = 2.8f, .reach = 1.0f, .prey = anything}),
        Kind("Brute", TankingZombie, Elite, {.hp = 210, .damage = {30, 30}, .gold = 8, .attackCooldown = 1.8f},
             {.addModel = AddBruteModel, .speed = 1.0f, .reach = 1.4f, .prey = anything}),
        Kind("Bomber", BoomingZombie, Regular, {.hp = 45, .damage = {80, 80}, .gold = 3, .attackCooldown = 1},
             {.addModel = AddBomberModel, .style = Exploding, .speed = 2.0f, .reach = 1.0f, .prey = buildings}),
        Kind("Spitter", PoisonousZombie, Regular, {.hp = 40, .damage = {12, 14}, .gold = 3, .attackCooldown = 2},
             {.addModel = AddSpitterModel, .style = Shooting, .speed = 1.3f, .reach = 3.5f, .prey = anything,
              .bullet = GlobPrefab()}),
        Kind("Bat", MageZombie, Regular, {.hp = 32, .damage = {8, 8}, .gold = 3, .attackCooldown = 1},
             {.addModel = AddBatModel, .style = Flying, .speed = 2.3f, .reach = 1.0f, .prey = buildings}),

        Kind("Ogre", Boss_Chapter_1, Boss, {.hp = 750, .damage = {70, 70}, .gold = 50, .attackCooldown = 2},
             {.addModel = AddOgreModel, .speed = 0.9f, .reach = 1.8f, .prey = buildings}),
        Kind("Witch", Boss_Chapter_2, Boss, {.hp = 700, .damage = {40, 50}, .gold = 80, .attackCooldown = 1.3f},
             {.addModel = AddWitchModel, .style = Shooting, .speed = 1.0f, .reach = 3.5f, .prey = buildings,
              .bullet = OrbPrefab()}),
        Kind("Abomination", Boss_Chapter_3, Boss, {.hp = 1500, .damage = {110, 110}, .gold = 120, .attackCooldown = 1.8f},
             {.addModel = AddAbominationModel, .speed = 0.8f, .reach = 1.95f, .prey = buildings}),
    }};
    // clang-format on
}

Static<EnemiesDatabase> zombies{MakeZombies};

}  // namespace

const EnemiesDatabase& Zombies() {
    return *zombies;
}

// Whoever changes the record through this pointer changes it for all who ask for the type later.
Shared<EnemyData> Zombie(EnemyType type) {
    return zombies->GetEnemyData(type);
}

// Made anew at each call, unlike the records above. Health has a larger factor than damage.
Shared<EnemyLevelStat> ZombieGrowth() {
    return Share(EnemyLevelStat{{.startLevel = 2, .damageFactor = 0.05f, .hpFactor = 0.08f, .castFactor = 0.1f}});
}

}  // namespace content
