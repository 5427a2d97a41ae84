#pragma once

#include "engine/scene/Prefab.h"

// What both sides shoot. Each of the player's carries the kind of `PlayerBulletBehavior` named beside it.
namespace content {

engine::Prefab ArrowPrefab();        // MinigunBulletBehavior: towers and archers
engine::Prefab BoltPrefab();         // MinigunBulletBehavior: a crossbow
engine::Prefab RiderBulletPrefab();  // MinigunBulletBehavior
engine::Prefab PelletPrefab();       // GeneralBulletBehavior
engine::Prefab CannonBallPrefab();   // GeneralBulletBehavior
engine::Prefab ShellPrefab();        // LavaBulletBehavior: a cannon tower
engine::Prefab FireBoltPrefab();     // LavaBulletBehavior
engine::Prefab IceBoltPrefab();      // LavaBulletBehavior
engine::Prefab LightningPrefab();    // LightningBulletBehavior
engine::Prefab ShurikenPrefab();     // ShurikenBulletBehavior
engine::Prefab TeslaBoltPrefab();    // TeslaBulletBehavior

// The zombies', each with an `EnemyBulletBehavior`.
engine::Prefab GlobPrefab();
engine::Prefab OrbPrefab();

}  // namespace content
