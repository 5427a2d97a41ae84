#pragma once

#include "data/ElementType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Prefab;
}

class BaseEnemyBehavior;

namespace Corvex::Combat {

// The bullet of everything that shoots at zombies. It flies in an arc that homes on its target and wounds the first
// live enemy it touches. When spent it switches itself off, which is what returns it to its pool.
class PlayerBulletBehavior : public engine::Component {
public:
    // As a damage or a speed: keep the bullet's own.
    static constexpr float kKeep = -1;
    static constexpr float kNoLifetime = -1;

    float damage = 0;
    float speed = 0;

    // A bullet that belongs to no pool, and so destroys itself when spent.
    static PlayerBulletBehavior& CreateOneShot(const engine::Prefab& prefab, engine::Vec3 position);

    // Launches it from where it stands.
    virtual void Initialise(float newDamage, float newSpeed, ElementType element, engine::Ref<BaseEnemyBehavior> target,
                            float autoDisableTime, bool disableOnHit, float newArcHeight);

protected:
    PlayerBulletBehavior() = default;

    void FixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

    virtual void OnEnemyHitted(BaseEnemyBehavior& enemy);
    // It reached its target's position without touching anybody.
    virtual void OnObstacleHitted();

    void Deactivate();
    // Destroys the bullet if its target no longer exists, and tells whether it did.
    bool DestroyIfTargetIsGone();
    // Wounds every live enemy within the radius.
    void Explode(float radius, float blastDamage, engine::Vec3 cameFrom) const;

    engine::Ref<BaseEnemyBehavior> currentTarget;
    engine::Vec3 startPosition{0};

private:
    engine::Vec3 PointOfFlight(float progress) const;
    // Wounds the live enemies that the step carried it right through.
    void TouchOnTheWay(engine::Vec3 from, engine::Vec3 to, bool arrives);

    float arcHeight = 1;
    bool autoDisableOnHit = false;
    bool isOneShot = false;
    engine::Tween disableTweenCase;
    float journeyLength = 0;
    double startTime = 0;
    ElementType elementType = ElementType::None;
};

}  // namespace Corvex::Combat
