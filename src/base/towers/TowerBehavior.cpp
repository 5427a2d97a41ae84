/*
 * Picks random enemies in range on each fixed step and, once the cooldown has run out, turns the
 * turret on them and shoots when the turn ends. Level data supplies damage, range, cooldown and
 * target count, while the spawned model supplies the muzzle and the projectile. The list
 * currentTargets is shared by the step, the detector's callback and the pause handler, which use
 * it to decide whether the turret tracks or idles.
 */
#include "base/towers/TowerBehavior.h"

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingIds.h"
#include "base/towers/BuildingGraphics.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/bullets/Arrow.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "framework/effects/AimRingBehavior.h"
#include "framework/pools/Pool.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr int kBulletPoolSize = 5;

bool IsOnField(const Ref<BaseEnemyBehavior>& enemy) {
    return enemy && enemy->Owner().IsActiveInHierarchy();
}

}  // namespace

void TowerBehavior::Initialize(Shared<BuildingData> config) {
    BaseBuildingBehaviour::Initialize(std::move(config));
    InitializeEnemyDetector();
    if (aimRingBehavior) aimRingBehavior->Init(Owner());
    GameManager::OnGamePauseStateChanged.Add(this, &TowerBehavior::HandlePauseState);
}

void TowerBehavior::InitializeEnemyDetector() {
    if (!enemyDetector) return;
    enemyDetector->Initialise(this);
    // Uses the range known so far; ApplyLevelStats sets it again whenever the level's stats are
    // applied.
    enemyDetector->SetRadius(currentAttackRange);
}

void TowerBehavior::OnDestroy() {
    ClearBulletPool();
}

void TowerBehavior::SpawnModel() {
    BaseBuildingBehaviour::SpawnModel();
    if (!buildingGraphics) return;
    projectileSpawnPoint = buildingGraphics->ProjectileSpawnPoint();
    projectilePrefab = buildingGraphics->ProjectilePrefab();
    // The old pool holds copies of the former model's projectile, so it goes before a new one is
    // made.
    ClearBulletPool();
    if (projectilePrefab) bulletPool = Corvex::MakeGrowingPool(projectilePrefab, kBulletPoolSize);
}

void TowerBehavior::ClearBulletPool() {
    // The member is emptied before the pool is cleared, so a second call finds nothing to do.
    if (bulletPool) std::exchange(bulletPool, nullptr)->Clear();
}

void TowerBehavior::ApplyLevelStats() {
    const Shared<BuildingLevelData> level = buildingConfig->GetLevelDataUpgrade(currentLevel);
    currentAttackDamage = level->attackDamage;
    currentAttackRange = level->attackRange;
    currentAttackSpeed = level->attackSpeed;
    maxTargets = level->maxTargets;
    if (baseDamageableEntity) {
        // Initialising also refills health, so applying a level's stats leaves the building at
        // full health. The ballista tower is the one left out of the extra armour factor.
        baseDamageableEntity->Initialize(level->health, buildingConfig->ID != BuildingIds::BallistaTower);
    }
    if (enemyDetector) enemyDetector->SetRadius(currentAttackRange);
    if (aimRingBehavior) aimRingBehavior->SetRadius(currentAttackRange);
}

void TowerBehavior::FixedStep() {
    if (GameManager::IsPaused()) return;
    // attackSpeed is used as seconds between attacks, so a larger value means slower fire: 2
    // allows one attack every two seconds. The pause test above freezes this countdown, while a
    // tower in ruins still runs it down.
    if (attackCooldown > 0) attackCooldown -= Time::Delta();
    if (!enemyDetector || IsInRuins()) return;

    currentTargets = enemyDetector->GetRandomTargets(maxTargets);
    // Filtering comes after the draw, so a step may end up with fewer than maxTargets enemies, or
    // none.
    currentTargets.RemoveAll([this](const Ref<BaseEnemyBehavior>& enemy) { return !CanHit(enemy); });
    if (currentTargets.empty() || attackCooldown > 0) return;

    // A kill changes the list.
    for (const Ref<BaseEnemyBehavior>& enemy : List(currentTargets)) AttackEnemy(*enemy);
    // Started after the loop, because AttackEnemy checks IsReady and would otherwise turn away
    // every enemy after the first.
    StartCooldown();
}

bool TowerBehavior::CanHit(const Ref<BaseEnemyBehavior>& enemy) const {
    // IsOnField comes first because it also rejects a null reference, which the later tests would
    // follow.
    return IsOnField(enemy) && !enemy->IsDead() && (canTargetAirUnits || !enemy->IsFlying());
}

bool TowerBehavior::IsReady() const {
    return !GameManager::IsPaused() && attackCooldown <= 0;
}

void TowerBehavior::AttackEnemy(BaseEnemyBehavior& enemy) {
    if (!IsReady() || !buildingGraphics) return;
    // The enemy may be gone by the time the turn ends, so the callback holds a reference and tests
    // it before shooting.
    buildingGraphics->StartTrackingTarget(DirectionTo(enemy), [this, target = Ref(enemy)] {
        if (target) ShootProjectile(*target);
    });
}

void TowerBehavior::ShootProjectile(BaseEnemyBehavior& target) {
    // The cooldown isn't tested here: it normally began along with the turn, so IsReady would
    // refuse the shot.
    if (GameManager::IsPaused() || !projectilePrefab || !projectileSpawnPoint) return;
    const float bonus = SkillBonus(BuildingIds::ArrowTower, GameManager::Instance()->sharpshooter);
    // The arrow is made from the prefab directly and doesn't draw on bulletPool.
    LooseArrow(projectilePrefab, projectileSpawnPoint->Position(), target, currentAttackDamage * bonus);
}

float TowerBehavior::SkillBonus(std::string_view buildingId, float factor) const {
    return buildingConfig->ID == buildingId ? 1 + factor : 1;
}

Vec3 TowerBehavior::DirectionTo(const BaseEnemyBehavior& enemy) const {
    return Normalized(enemy.Owner().Position() - Owner().Position());
}

void TowerBehavior::OnCloseEnemyChanged(Ref<BaseEnemyBehavior> newTarget) {
    if (newTarget && !currentTargets.Contains(newTarget) && currentTargets.Count() < maxTargets) {
        currentTargets.Add(newTarget);
        // Turns without a callback, so this only aims and shoots nothing.
        if (buildingGraphics) buildingGraphics->StartTrackingTarget(DirectionTo(*newTarget));
    }
    // Runs for a null newTarget too, which is how the turret returns to idling once the last
    // target has left the field.
    currentTargets = currentTargets.Where(IsOnField);
    if (currentTargets.empty() && buildingGraphics) buildingGraphics->StopTrackingTarget();
}

void TowerBehavior::HandlePauseState(bool isPaused) {
    // Recorded before the early return, so a pause without targets clears the flag left by an
    // earlier one.
    if (isPaused) wasTrackingBeforePause = !currentTargets.empty();
    if (currentTargets.empty() || !buildingGraphics) return;

    if (!isPaused) {
        // Steps are skipped during a pause, so the direction saved at its start is used to aim
        // again.
        if (wasTrackingBeforePause) buildingGraphics->StartTrackingTarget(lastTrackingDirection);
    } else if (currentTargets.front()) {
        lastTrackingDirection = DirectionTo(*currentTargets.front());
        buildingGraphics->StopTrackingTarget();
    }
}

void TowerBehavior::ToggleAimRing(bool isActive) {
    if (!aimRingBehavior) return;
    if (isActive) {
        aimRingBehavior->Show();
    } else {
        aimRingBehavior->Hide();
    }
}
