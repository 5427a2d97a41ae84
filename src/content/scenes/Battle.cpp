/*
 * Prepares the physics layers, the zombie pools and the target reservations, and hands the growth
 * table and the pools to the level's GameManager. BuildBattle reads scene.game and scene.managers,
 * so both must be set before it is called.
 */
#include "content/scenes/Battle.h"

#include "combat/enemies/TargetReservationManager.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Zombies.h"
#include "engine/physics/Physics.h"
#include "framework/Layers.h"
#include "framework/pools/EnemyPoolManager.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

// Every pair left out is work the physics step is spared: two units never need to hear of each other.
constexpr std::pair<Layer, Layer> kMeetingLayers[] = {
    {Layers::Enemy, Layers::PlayerBullet}, {Layers::Enemy, Layers::Detector},     {Layers::Enemy, Layers::Wall},
    {Layers::EnemyBullet, Layers::Wall},   {Layers::EnemyBullet, Layers::Player}, {Layers::Ally, Layers::Wall},
    {Layers::Soldier, Layers::Gate},       {Layers::Avatar, Layers::Interactive}, {Layers::Avatar, Layers::Building},
};

// Pools grow as the waves do.
constexpr int kFirstOfAKind = 8;
constexpr int kFirstBosses = 1;

Corvex::EnemyPoolManager& AddZombiePools(Object& managers) {
    auto& pools = managers.AddChild("EnemyPools").Add<Corvex::EnemyPoolManager>();
    for (const Shared<EnemyData>& kind : Zombies().enemies) {
        // Each pool takes its name from its prefab. A kind of the Boss tier gets a poolSize of 1,
        // and a kind of another tier gets 8.
        pools.enemyPoolCases.Add({.name = kind->prefab.Name(),
                                  .enemyPrefab = kind->prefab,
                                  .poolSize = kind->enemyTier == EnemyTier::Boss ? kFirstBosses : kFirstOfAKind});
    }
    return pools;
}

}  // namespace

void BuildBattle(SceneParts& scene) {
    // Clearing has to come first: done after the loop, it would wipe out the pairs that the loop
    // has just set.
    Physics::ClearLayerMatrix();
    for (const auto& [one, other] : kMeetingLayers) Physics::SetLayersMeet(one, other);

    scene.game->enemyLevelStat = ZombieGrowth();
    scene.game->enemyPoolManager = AddZombiePools(*scene.managers);
    scene.managers->AddChild("TargetReservationManager").Add<TargetReservationManager>();
}

}  // namespace content
