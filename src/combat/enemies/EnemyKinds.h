#pragma once

#include "combat/enemies/BaseEnemyBehavior.h"

namespace Corvex {
class Pool;
}

// A zombie that strikes with its hands.
class NormalEnemyBehavior : public BaseEnemyBehavior {
private:
    void PerformAttackAction() override;
};

// A zombie that blows itself up on its target. The blast counts as a kill and pays like one.
class BoomingEnemyBehavior : public BaseEnemyBehavior {
public:
    // The length of the fuse.
    float meleeAttackDelay = 0.5f;

private:
    void Start() override;
    void PerformAttackAction() override;
};

// A zombie that shoots. Its target is hurt by a blow timed to follow the bullet, not by the bullet.
class RangedEnemyBehavior : public BaseEnemyBehavior {
public:
    engine::Ref<engine::Object> firePoint;
    // Carries an `EnemyBulletBehavior`.
    engine::Prefab bulletPrefab;
    float bulletSpeed = 10;
    float bulletDestroyDistance = 20;
    float bulletSpawnDelay = 0.3f;

    void Initialise() override;
    // Makes the unit's bullets with the unit.
    void OnPooled() override {
        BaseEnemyBehavior::OnPooled();
        MakeBullets();
    }

private:
    void OnDestroy() override;
    void PerformAttackAction() override;
    engine::Routine Shoot();
    void MakeBullets();

    engine::Shared<Corvex::Pool> bulletPool;
};
