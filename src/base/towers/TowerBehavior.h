#pragma once

#include "base/buildings/BaseBuildingBehaviour.h"
#include "combat/enemies/EnemyDetector.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Prefab.h"

namespace Corvex {
class AimRingBehavior;
class Pool;
}  // namespace Corvex

// A building that turns its turret on a random enemy in range, and shoots an arrow as the turn ends.
class TowerBehavior : public BaseBuildingBehaviour, public Corvex::Combat::IEnemyDetector {
public:
    engine::Ref<Corvex::Combat::EnemyDetector> enemyDetector;
    // Optional. Shows its range while the rider stands by it.
    engine::Ref<Corvex::AimRingBehavior> aimRingBehavior;
    bool canTargetAirUnits = false;

    void Initialize(engine::Shared<BuildingData> config) override;
    void ApplyLevelStats() override;
    void SpawnModel() override;
    void OnCloseEnemyChanged(engine::Ref<BaseEnemyBehavior> newTarget) override;
    virtual void AttackEnemy(BaseEnemyBehavior& enemy);
    virtual void ShootProjectile(BaseEnemyBehavior& target);

    void InitializeEnemyDetector();
    void HandlePauseState(bool isPaused);
    void ToggleAimRing(bool isActive);

protected:
    bool IsReady() const;
    void StartCooldown() { attackCooldown = currentAttackSpeed; }
    // 1 + `factor` for the building that the skill is meant for, and 1 for any other.
    float SkillBonus(std::string_view buildingId, float factor) const;

    engine::Ref<engine::Object> projectileSpawnPoint;
    engine::Prefab projectilePrefab;
    engine::Shared<Corvex::Pool> bulletPool;
    float currentAttackDamage = 0;

private:
    void FixedStep() override;
    void OnDestroy() override;

    bool CanHit(const engine::Ref<BaseEnemyBehavior>& enemy) const;
    engine::Vec3 DirectionTo(const BaseEnemyBehavior& enemy) const;
    void ClearBulletPool();

    int maxTargets = 1;
    float currentAttackRange = 0;
    float currentAttackSpeed = 0;
    float attackCooldown = 0;
    engine::List<engine::Ref<BaseEnemyBehavior>> currentTargets;
    bool wasTrackingBeforePause = false;
    engine::Vec3 lastTrackingDirection{0};
};
