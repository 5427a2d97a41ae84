#pragma once

#include <cstdint>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SphereCollider;
}

class BaseEnemyBehavior;

namespace Corvex::Combat {

// The owner of an enemy detector. It must be a component, or another `Referent`.
class IEnemyDetector {
public:
    // Null when no enemy is left.
    virtual void OnCloseEnemyChanged(engine::Ref<BaseEnemyBehavior> enemyBehavior) = 0;

protected:
    ~IEnemyDetector() = default;
};

// Lists the enemies inside the trigger sphere on its object, and tells its owner whenever another is the closest.
// An enemy that dies stays listed until the list next changes or the next second ticks.
class EnemyDetector : public engine::Component {
public:
    using Enemies = engine::List<engine::Ref<BaseEnemyBehavior>>;

    void Initialise(engine::Ref<IEnemyDetector> owner);

    engine::Ref<engine::SphereCollider> DetectorCollider() const { return detectorCollider; }
    float DetectorRadius() const;
    void SetRadius(float radius);
    // In the order they entered.
    const Enemies& DetectedEnemies() const { return detectedEnemies; }
    engine::Ref<BaseEnemyBehavior> ClosestEnemy() const { return closestEnemy; }
    // Draws `count` times and drops the repeats, so it often gives fewer.
    Enemies GetRandomTargets(int count) const;

    // Lists an enemy found by other means, if it is within the radius.
    void TryAddClosestEnemy(engine::Ref<BaseEnemyBehavior> enemy);
    void OnEnemyDied(engine::Ref<BaseEnemyBehavior> enemy);
    void ClearZombiesList();
    // Forgets everything without telling the owner.
    void Reload();

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void UpdateClosestEnemy();
    void Enlist(engine::Ref<BaseEnemyBehavior> enemy);
    // Whether the closest and its distance are still as the last look through the list found them, kept up to date as
    // enemies came and went: in this frame nothing has been destroyed, no unit has died or come back, no listed enemy
    // has moved, and the list has changed only here.
    bool IsSurveyCurrent() const;
    void Tell(engine::Ref<BaseEnemyBehavior> closest);

    engine::Ref<engine::SphereCollider> detectorCollider;
    Enemies detectedEnemies;
    engine::Ref<BaseEnemyBehavior> closestEnemy;
    // Tells a closest enemy that was destroyed from none at all.
    bool hadClosestEnemy = false;
    // What the last look through the list found, and when. Every move of a listed enemy after that look is in the
    // frame's list of watched moves, and every destruction raises the count of expiries, so these tell when it is
    // stale.
    struct Survey {
        int frame = -1;
        std::size_t movesSeen = 0;
        std::uint64_t expiries = 0;
        std::uint64_t lifeChanges = 0;
        engine::Vec3 from{};
        std::size_t listed = 0;
        float best = 0;
    };
    Survey survey;
    engine::Ref<IEnemyDetector> enemyDetector;
};

}  // namespace Corvex::Combat
