#pragma once

#include "combat/troops/BaseAllyBehavior.h"
#include "engine/scene/Prefab.h"

namespace Ostrel {

// An ally who shoots an arrow in place of striking.
class ArcherAllyBehavior : public BaseAllyBehavior {
public:
    engine::Ref<engine::Object> projectileSpawnPoint;
    // Carries a `PlayerBulletBehavior`.
    engine::Prefab arrowPrefab;

    virtual void ShootArrow();

private:
    void PerformAttackAction() override;
};

}  // namespace Ostrel
