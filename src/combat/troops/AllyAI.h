#pragma once

#include "combat/UnitBrain.h"
#include "engine/core/Math.h"

namespace Ostrel {
class BaseAllyBehavior;
}

// An ally's brain. It goes for the nearest zombie it can see, whoever else is on it, and walks home when recalled.
class AllyAI : public UnitBrain {
public:
    float detectionRange = 10;
    // Its blows then gain from marksmanship, not from combat training.
    bool isArcher = false;
    float separationRadius = 0.3f;

    // Takes its speed and ranges from the ally's stats.
    void UpdateSettings();
    void SetSpawnPoint(engine::Vec3 point) { spawnPoint = point; }
    // It takes no notice of zombies until it is there.
    void ReturnToSpawn();
    void PerformAttack() override;

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void FindTarget();
    void ApplySeparation();
    // Tells whether it is home, and stops it there.
    bool StopWhenHome();

    engine::Ref<Ostrel::BaseAllyBehavior> allyBehavior;
    engine::Ref<IHealth> currentHealthTarget;
    engine::Vec3 spawnPoint{0};
    bool isReturningToSpawn = false;
};
