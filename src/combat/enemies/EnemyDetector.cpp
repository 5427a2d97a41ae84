/*
 * Keeps the list of enemies inside a trigger sphere and tells its owner whenever the closest one
 * changes. Trigger events and direct calls add and remove enemies; a full pass over the list drops
 * the dead and picks the closest. Its result is kept as a survey, together with the counters it
 * depended on. While these still match, adding or removing one enemy is settled without another
 * pass. `Initialise` must come first, as it sets the owner and finds the sphere.
 */
#include "combat/enemies/EnemyDetector.h"

#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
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
    // Enemies also change order while moving inside the sphere, which raises no trigger event, so
    // the hub's regular call repeats the full pass.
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
    Enlist(enemy);
}

void EnemyDetector::OnTriggerExit(Collider& other) {
    if (const Ref<BaseEnemyBehavior> enemy = EnemyOf(other)) OnEnemyDied(enemy);
}

// For an enemy that may be in range without a trigger event. It must not be null, and its distance
// is checked here because no collider has vouched for it; without a sphere the radius is 0.
void EnemyDetector::TryAddClosestEnemy(Ref<BaseEnemyBehavior> enemy) {
    if (detectedEnemies.Contains(enemy)) {
        UpdateClosestEnemy();
        return;
    }
    if (Distance(enemy->Owner().Position(), Owner().Position()) > DetectorRadius()) return;
    Enlist(enemy);
}

// Against an unchanged list the newcomer, the last one listed, only has to be compared with the closest.
void EnemyDetector::Enlist(Ref<BaseEnemyBehavior> enemy) {
    // Has to be asked before the add: with 5 listed the survey says 5, and a sixth entry would
    // make it look outdated.
    const bool current = IsSurveyCurrent();
    detectedEnemies.Add(enemy);
    if (!current) {
        UpdateClosestEnemy();
        return;
    }
    Object& body = enemy->Owner();
    // Its moves from now on are listed, as those of the others are.
    body.WatchPlace();
    const float distance = SqrLength(body.Position() - survey.from);
    if (enemy->IsDead()) {
        detectedEnemies.pop_back();
    } else if (distance <= survey.best) {
        survey.best = distance;
        Tell(enemy);
    }
    survey.listed = detectedEnemies.size();
}

// Taking off another than the closest leaves the closest as it was.
void EnemyDetector::OnEnemyDied(Ref<BaseEnemyBehavior> enemy) {
    // Asked before the removal, which changes the list's size. Losing the closest, or having none,
    // calls for a full pass to find the next.
    const bool current = IsSurveyCurrent() && closestEnemy && enemy != closestEnemy;
    if (!detectedEnemies.Remove(enemy)) return;
    if (!current) {
        UpdateClosestEnemy();
        return;
    }
    survey.listed = detectedEnemies.size();
}

// The survey holds only within one frame, and only if no watched object has moved, no reference
// has expired, no unit has changed between life and death, the list has kept its size and the
// detector stands where it stood.
bool EnemyDetector::IsSurveyCurrent() const {
    return survey.frame == Time::Frame() && survey.movesSeen == Object::WatchedMoves().size() &&
           survey.expiries == Identity::expiries && survey.lifeChanges == CombatUnit::LifeChanges() &&
           survey.listed == detectedEnemies.size() && survey.from == Owner().Position();
}

void EnemyDetector::ClearZombiesList() {
    detectedEnemies.clear();
    UpdateClosestEnemy();
}

// Forgets everything without telling the owner, whereas `ClearZombiesList` reports the loss of the
// closest enemy through `Tell`.
void EnemyDetector::Reload() {
    detectedEnemies.clear();
    closestEnemy = nullptr;
    hadClosestEnemy = false;
    survey = {};
}

void EnemyDetector::UpdateClosestEnemy() {
    const Vec3 position = Owner().Position();
    Ref<BaseEnemyBehavior> closest;
    float best = kInfinity;
    // One pass drops the dead and finds the closest of the others. A tower has hundreds in range in a great battle, and
    // each is read from memory, so the zombies a few places on, and then their objects, are sent for meanwhile.
    std::size_t kept = 0;
    for (std::size_t i = 0, count = detectedEnemies.size(); i < count; ++i) {
        // The two fetches are staggered because the object is reached through the component. At
        // place 0 the component of entry 8 is sent for; at place 4 it is read to fetch its object,
        // which is used at place 8.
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
        // Survivors move down over the gaps in their old order. `kept` never passes `i`, so no
        // unread entry is overwritten: of A, a dead B and C, C lands in place 1 and the list
        // shrinks to 2.
        detectedEnemies[kept++] = enemy;
        Object& body = enemy->Owner();
        body.WatchPlace();
        const float distance = SqrLength(body.Position() - position);
        // Of two at the same distance the later one wins.
        if (distance > best) continue;
        best = distance;
        closest = enemy;
    }
    detectedEnemies.resize(kept);
    survey = {.frame = Time::Frame(),
              .movesSeen = Object::WatchedMoves().size(),
              .expiries = Identity::expiries,
              .lifeChanges = CombatUnit::LifeChanges(),
              .from = position,
              .listed = kept,
              .best = best};
    Tell(closest);
}

void EnemyDetector::Tell(Ref<BaseEnemyBehavior> closest) {
    const bool found = static_cast<bool>(closest);
    // The flag catches the case where the references compare equal although there was a closest
    // enemy before and there is none now.
    if (closest == closestEnemy && found == hadClosestEnemy) return;
    // During this call `closestEnemy` still holds the previous enemy.
    if (enemyDetector) enemyDetector->OnCloseEnemyChanged(closest);
    closestEnemy = closest;
    hadClosestEnemy = found;
}

// Makes `count` draws and skips repeats, so the result can be shorter than `count` even when
// enough enemies are listed: drawing A, B, A for 3 gives two targets. The dead are not filtered
// out here.
EnemyDetector::Enemies EnemyDetector::GetRandomTargets(int count) const {
    Enemies targets;
    for (int i = 0; i < count && !detectedEnemies.empty(); ++i) {
        const Ref<BaseEnemyBehavior> drawn = Random::Pick(detectedEnemies);
        if (!targets.Contains(drawn)) targets.Add(drawn);
    }
    return targets;
}

}  // namespace Corvex::Combat
