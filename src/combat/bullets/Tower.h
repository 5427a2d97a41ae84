#pragma once

#include "engine/scene/Prefab.h"

namespace TemplateSystems::Battle {

// A bare tower that fires a `Projectile` at the nearest enemy in range.
class Tower : public engine::Component {
public:
    float range = 5;
    // Shots a second.
    float fireRate = 1;
    engine::Prefab projectilePrefab;
    engine::Ref<engine::Object> firePoint;

private:
    void Update() override;
    engine::Ref<engine::Object> FindNearestEnemy() const;

    float fireCountdown = 0;
};

// Flies straight to its target and only logs the hit.
class Projectile : public engine::Component {
public:
    float speed = 10;
    int damage = 20;

    void Seek(engine::Ref<engine::Object> newTarget) { target = newTarget; }

private:
    void Update() override;

    engine::Ref<engine::Object> target;
};

}  // namespace TemplateSystems::Battle
