#include "combat/enemies/EnemyDetector.h"

#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/Tags.h"
#include "framework/UpdateManager.h"

using namespace engine;

namespace Corvex::Combat {
namespace {

constexpr std::size_t kFetchAhead = 4;

Ref<BaseEnemyBehavior> EnemyOf(const Collider& collider) {
    return collider.Owner().HasTag(Tags::Enemy) ? collider.Owner().Get<BaseEnemyBehavior>() : nullptr;
}

}  // namespace

void EnemyDetector::Initialise(Ref<IEnemyDetector> owner) {
    enemyDetector = owner;
    detectorCollider = Owner().Get<SphereCollider>();
    detectedEnemies.clear();
}

void EnemyDetector::Start() {
    if (const auto hub = UpdateManager::Instance()) hub->OnUpdateSecond.Add(this, &EnemyDetector::UpdateClosestEnemy);
}

float EnemyDetector::DetectorRadius() const {
    return detectorCollider ? detectorCollider->Radius() : 0;
}

void EnemyDetector::SetRadius(float radius) {
    if (detectorCollider) detectorCollider->SetRadius(radius);
}

void EnemyDetector::OnTriggerEnter(Collider& other) {
    const Ref<BaseEnemyBehavior> enemy = EnemyOf(other);
    if (!enemy || detectedEnemies.Contains(enemy)) return;
    detectedEnemies.Add(enemy);
    UpdateClosestEnemy();
}

void EnemyDetector::OnTriggerExit(Collider& other) {
    if (const Ref<BaseEnemyBehavior> enemy = EnemyOf(other)) OnEnemyDied(enemy);
}

void EnemyDetector::TryAddClosestEnemy(Ref<BaseEnemyBehavior> enemy) {
    if (!detectedEnemies.Contains(enemy)) {
        if (Distance(enemy->Owner().Position(), Owner().Position()) > DetectorRadius()) return;
        detectedEnemies.Add(enemy);
    }
    UpdateClosestEnemy();
}

void EnemyDetector::OnEnemyDied(Ref<BaseEnemyBehavior> enemy) {
    if (detectedEnemies.Remove(enemy)) UpdateClosestEnemy();
}

void EnemyDetector::ClearZombiesList() {
    detectedEnemies.clear();
    UpdateClosestEnemy();
}

void EnemyDetector::Reload() {
    detectedEnemies.clear();
    closestEnemy = nullptr;
    hadClosestEnemy = false;
}

void EnemyDetector::UpdateClosestEnemy() {
    const Vec3 position = Owner().Position();
    Ref<BaseEnemyBehavior> closest;
    float best = kInfinity;
    // One pass drops the dead and finds the closest of the others. A tower has hundreds in range in a great battle, and
    // each is read from memory, so the zombies a few places on, and then their objects, are sent for meanwhile.
    std::size_t kept = 0;
    for (std::size_t i = 0, count = detectedEnemies.size(); i < count; ++i) {
        if (i + 2 * kFetchAhead < count) {
            if (const BaseEnemyBehavior* ahead = detectedEnemies[i + 2 * kFetchAhead].Pointer()) {
                __builtin_prefetch(ahead);
            }
        }
        if (i + kFetchAhead < count) {
            if (const BaseEnemyBehavior* ahead = detectedEnemies[i + kFetchAhead].Pointer()) ahead->Owner().Prefetch();
        }
        const Ref<BaseEnemyBehavior> enemy = detectedEnemies[i];
        if (!enemy || enemy->IsDead()) continue;
        detectedEnemies[kept++] = enemy;
        const float distance = SqrLength(enemy->Owner().Position() - position);
        // Of two at the same distance the later one wins.
        if (distance > best) continue;
        best = distance;
        closest = enemy;
    }
    detectedEnemies.resize(kept);

    const bool found = static_cast<bool>(closest);
    if (closest == closestEnemy && found == hadClosestEnemy) return;
    if (enemyDetector) enemyDetector->OnCloseEnemyChanged(closest);
    closestEnemy = closest;
    hadClosestEnemy = found;
}

EnemyDetector::Enemies EnemyDetector::GetRandomTargets(int count) const {
    Enemies targets;
    for (int i = 0; i < count && !detectedEnemies.empty(); ++i) {
        const Ref<BaseEnemyBehavior> drawn = Random::Pick(detectedEnemies);
        if (!targets.Contains(drawn)) targets.Add(drawn);
    }
    return targets;
}

}  // namespace Corvex::Combat
