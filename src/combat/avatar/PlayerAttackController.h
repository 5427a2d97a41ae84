#pragma once

#include <optional>

#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"

namespace Corvex {
class AimRingBehavior;
class Pool;
}  // namespace Corvex

class BaseEnemyBehavior;
class OstrelPlayerController;

namespace TemplateSystems::Controllers::Player {

class PlayerAnimationController;
class PlayerMovementController;

// Makes the avatar shoot by itself: it takes the nearest zombie in range and stays on it until it dies or leaves.
// It also swings the axe that fells trees.
class PlayerAttackController : public engine::Component {
public:
    // On foot. It shoots only at a target within `minAngleToShoot` degrees of straight ahead.
    float attackRange = 10;
    float attackCooldown = 1;
    float minAngleToShoot = 15;
    engine::Ref<engine::Object> projectileSpawnPoint;
    // On the horse.
    float mountedAttackRange = 10;
    float mountedAttackCooldown = 1;
    float mountedMinAngleToShoot = 25;
    engine::Ref<engine::Object> mountedProjectileSpawnPoint;

    engine::LayerMask enemyLayer;
    float _damage = 10;
    // Carries a `PlayerBulletBehavior`.
    engine::Prefab bulletPrefab;
    engine::Ref<Corvex::AimRingBehavior> aimRingBehavior;
    // These two are taken from its own object when not set.
    engine::Ref<PlayerAnimationController> animationController;
    engine::Ref<PlayerMovementController> movementController;
    engine::Ref<OstrelPlayerController> playerCtr;
    // Hidden except during a swing.
    engine::Ref<engine::Object> axeObj;
    float axeSwingDuration = 0.35f;

    void Initialize(float damage);
    // Ignored during a swing.
    void UseAxe();
    void ToggleAimRing(bool shown);
    bool HasTarget() const { return static_cast<bool>(currentTarget); }
    std::optional<engine::Vec3> GetTargetPosition() const;

private:
    void Start() override;
    void Update() override;

    bool IsMounted() const;
    float CurrentRange() const { return IsMounted() ? mountedAttackRange : attackRange; }
    void Hold(engine::Ref<BaseEnemyBehavior> target);
    bool IsInRange(const BaseEnemyBehavior& enemy) const;
    engine::Ref<BaseEnemyBehavior> FindNearestEnemy() const;
    bool CanShoot() const;
    bool IsFacingTarget() const;
    void ExecuteAttack();

    bool isAxeSwinging = false;
    float lastAttackTime = 0;
    engine::Ref<BaseEnemyBehavior> currentTarget;
    engine::Shared<Corvex::Pool> bulletPool;
};

}  // namespace TemplateSystems::Controllers::Player
