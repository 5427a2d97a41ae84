/*
 * Adds explosion damage and a radius to the base tower's attack, and sends its shots from the
 * shared bullet pool. The base picks the targets and calls AttackEnemy for each. A cannon then
 * goes through the base's turn and fires from its callback, while lightning shoots within the same
 * call. Both end in ShootProjectile, which chooses the projectile by tower type.
 */
#include "base/towers/SpecialTowerBehavior.h"

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingIds.h"
#include "combat/bullets/PlayerBullets.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/scene/Object.h"
#include "framework/pools/Pool.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"

using namespace engine;
using namespace Corvex::Combat;
using Corvex::PooledObjectSettings;

namespace {

constexpr float kCannonBallSpeed = 10;

}  // namespace

void SpecialTowerBehavior::ApplyLevelStats() {
    // The base call sets the direct damage, range and cooldown; only the explosion values are
    // added here.
    TowerBehavior::ApplyLevelStats();
    const Shared<BuildingLevelData> level = buildingConfig->GetLevelData(currentLevel);
    damageExplosion = level->damageExplosion;
    radiusExplosion = level->radiusExplosion;
}

void SpecialTowerBehavior::AttackEnemy(BaseEnemyBehavior& enemy) {
    if (specialTowerType == SpecialTowerType::Cannon) {
        // This only starts the turn. Its callback calls the virtual ShootProjectile, which leads
        // back to this class and on to FireCannon.
        TowerBehavior::AttackEnemy(enemy);
    } else if (IsReady()) {
        ShootProjectile(enemy);
        StartCooldown();
    }
}

void SpecialTowerBehavior::ShootProjectile(BaseEnemyBehavior& target) {
    // SpawnModel builds the pool only from a set prefab, so this test also covers bulletPool,
    // which both branches use unchecked.
    if (!projectilePrefab) return;
    if (specialTowerType == SpecialTowerType::Cannon) {
        FireCannon(target);
    } else {
        CallLightning(target);
    }
}

void SpecialTowerBehavior::FireCannon(BaseEnemyBehavior& target) {
    if (!projectileSpawnPoint) return;
    // On the cannon tower a blast of 0.5 gives a bonus of 1.5, so 20 damage becomes 30. Direct and
    // explosion damage grow alike; the radius doesn't.
    const float bonus = SkillBonus(BuildingIds::CannonTower, GameManager::Instance()->blast);
    const Ref<Object> ball = bulletPool->GetPooledObject(PooledObjectSettings()
                                                             .SetPosition(projectileSpawnPoint->Position())
                                                             .SetRotation(projectileSpawnPoint->Rotation()));
    ball->Get<LavaBulletBehavior>()->Initialise(currentAttackDamage * bonus, kCannonBallSpeed, ElementType::None,
                                                target, PlayerBulletBehavior::kNoLifetime, false, radiusExplosion,
                                                damageExplosion * bonus);
    Audio_Manager::instance()->play("Bazoka_SFX");
}

void SpecialTowerBehavior::CallLightning(BaseEnemyBehavior& target) {
    const float bonus = SkillBonus(BuildingIds::LightningTower, GameManager::Instance()->thunderstrike);
    // No spawn point is needed here: the bolt is given only a rotation, the target's own.
    const Ref<Object> bolt = bulletPool->GetPooledObject(PooledObjectSettings().SetRotation(target.Owner().Rotation()));
    bolt->Get<LightningBulletBehavior>()->Initialise(currentAttackDamage * bonus, 0, ElementType::None, target,
                                                     PlayerBulletBehavior::kNoLifetime, false, radiusExplosion,
                                                     damageExplosion * bonus);
    Audio_Manager::instance()->play("sfx_eff_lightning_master");
}
