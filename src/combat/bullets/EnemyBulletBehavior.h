#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// What a shooting zombie lobs at its target. It follows the target as it moves and switches itself off on arrival.
class EnemyBulletBehavior : public engine::Component {
public:
    // As a self-destroy distance.
    static constexpr float kNever = -1;

    float arcHeight = 1;

    // Switches it on and launches it from where it stands.
    virtual void Initialise(float newDamage, float newSpeed, float destroyDistance, engine::Ref<engine::Object> target);
    void SelfDestroy();

protected:
    void FixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float speed = 0;

private:
    engine::Vec3 PointOfFlight(float progress) const;

    float damage = 0;
    engine::Ref<engine::Object> targetPosition;
    float selfDestroyDistance = 0;
    engine::Vec3 startPosition{0};
    float journeyLength = 0;
    double startTime = 0;
};

// A bullet that ricochets straight from point to point, and does no harm of its own.
class BossSniperBulletBehavior : public EnemyBulletBehavior {
public:
    void InitialiseBullet(float newDamage, float newSpeed, float destroyDistance, engine::List<engine::Vec3> points);
    engine::Vec3 NextHitPoint() const { return hitPoints[nextHitPointId]; }

private:
    void FixedStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::List<engine::Vec3> hitPoints;
    int nextHitPointId = 0;
};
