#pragma once

#include "base/towers/TowerBehavior.h"

enum class SpecialTowerType { Lightning, Cannon };

// A tower whose shots also wound those around their target. A cannon has to aim first; lightning strikes at once.
class SpecialTowerBehavior : public TowerBehavior {
public:
    SpecialTowerType specialTowerType = SpecialTowerType::Lightning;

    void ApplyLevelStats() override;
    void AttackEnemy(BaseEnemyBehavior& enemy) override;
    void ShootProjectile(BaseEnemyBehavior& target) override;

private:
    void FireCannon(BaseEnemyBehavior& target);
    void CallLightning(BaseEnemyBehavior& target);

    float damageExplosion = 0;
    float radiusExplosion = 0;
};
