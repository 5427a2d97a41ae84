/*
 * Replaces an ally's blow with an arrow, which is loosed only while the game runs, with both
 * prefab and spawn point set, and at a target that has a BaseEnemyBehavior.
 */
#include "combat/troops/ArcherAllyBehavior.h"

#include "combat/bullets/Arrow.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/scene/Object.h"
#include "run/GameManager.h"

using namespace engine;

namespace Ostrel {

void ArcherAllyBehavior::PerformAttackAction() {
    ShootArrow();
}

void ArcherAllyBehavior::ShootArrow() {
    if (GameManager::IsPaused() || !Target() || !arrowPrefab || !projectileSpawnPoint) return;
    if (const Ref<BaseEnemyBehavior> enemy = Target()->Get<BaseEnemyBehavior>()) {
        LooseArrow(arrowPrefab, projectileSpawnPoint->Position(), *enemy, GetCurrentDamage());
    }
}

}  // namespace Ostrel
