/*
 * Runs an endless small battle from two routines and the frame update. SpawnEnemies adds walkers
 * at intervals, and Attack fires one shot and then holds isAttacking until the next is due. Update
 * moves both lists and decides the hits. An enemy is on activeEnemies only until it is felled, so
 * a falling model neither walks on nor draws fire.
 */
#include "run/timed/AFKCombatController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "framework/Utils.h"

using namespace engine;

namespace {

constexpr float kSpawnSpread = 1.5f;
constexpr float kRange = 10;
constexpr float kShotInterval = 0.5f;
constexpr float kHitDistance = 0.2f;
constexpr float kCorpseSeconds = 2;

// How close a step comes to a point, seen from above.
float ClosestApproach(Vec3 from, Vec3 step, Vec3 point) {
    // Projects the point onto the step and clamps the result to the step's length. With a step of
    // 1, a point 0.6 ahead and 0.1 aside is 0.1 away, while one 3 straight ahead is 2 away.
    const Vec3 toPoint = Flat(point - from);
    const Vec3 heading = Normalized(Flat(step));
    return Distance(toPoint, heading * Clamp(glm::dot(toPoint, heading), 0, Length(Flat(step))));
}

}  // namespace

void AFKCombatController::Enable() {
    // Without this check a second call would start a second spawning routine.
    if (isEnabled) return;
    // Disable may have stopped Attack in the middle of its wait, which leaves the flag set.
    // Without this reset no shot would be fired again.
    isAttacking = false;
    isEnabled = true;
    StartRoutine(SpawnEnemies());
}

void AFKCombatController::Disable() {
    if (!isEnabled) return;
    isEnabled = false;
    StopAllRoutines();
    ClearAllObjects();
}

void AFKCombatController::ClearAllObjects() {
    // The list is emptied before anything is destroyed, so a second call, as when a disable is
    // followed by a destroy, finds nothing to do.
    for (const Ref<Object>& enemy : std::exchange(activeEnemies, {})) {
        if (enemy) enemy->Destroy();
    }
    for (const Shot& shot : std::exchange(activeProjectiles, {})) {
        if (shot.object) shot.object->Destroy();
    }
}

Routine AFKCombatController::SpawnEnemies() {
    while (isEnabled) {
        co_await Seconds{spawnInterval};
        // Checked after the wait, so a missing prefab or spawn point skips this turn and is looked
        // at again an interval later.
        if (!enemyPrefab || !spawnPoint) continue;
        const Vec3 position = Utils::GetRandomPositionAroundX(spawnPoint->Position(), kSpawnSpread);
        activeEnemies.Add(Instantiate(enemyPrefab, {.parent = Owner(), .position = position, .rotation = kNoRotation}));
        activeEnemies.back()->LookAt(playerTransform->Position());
    }
}

void AFKCombatController::Update() {
    if (!isEnabled) return;
    // Must come first: the search for a target and the walking both use every entry without a
    // check.
    activeEnemies.RemoveAll([](const Ref<Object>& enemy) { return !enemy; });
    if (!isAttacking) StartRoutine(Attack());
    MoveEnemies();

    // The list is taken out and rebuilt from the shots still in flight, so nothing is removed from
    // it while it is being walked.
    for (const Shot& shot : std::exchange(activeProjectiles, {})) {
        if (!shot.object) continue;
        MoveShot(shot) ? shot.object->Destroy() : activeProjectiles.Add(shot);
    }
}

Routine AFKCombatController::Attack() {
    isAttacking = true;
    if (const Ref<Object> enemy = FindNearestEnemy()) {
        const Vec3 muzzle = projectileSpawnPoint->Position();
        Object& shot =
            Instantiate(projectilePrefab, {.position = muzzle, .rotation = LookRotation(enemy->Position() - muzzle)});
        activeProjectiles.Add({shot, enemy});
        if (playerAnimator) playerAnimator->SetTrigger("Shoot");
    }
    // The wait applies even when no enemy was in range, so the next search also comes half a
    // second later.
    co_await Seconds{kShotInterval};
    isAttacking = false;
}

Ref<Object> AFKCombatController::FindNearestEnemy() const {
    Ref<Object> nearest;
    // Starting at the range leaves out enemies at 10 or beyond. Of two at the same distance, the
    // earlier in the list wins.
    float shortest = kRange;
    for (const Ref<Object>& enemy : activeEnemies) {
        const float distance = Length(Flat(enemy->Position() - playerTransform->Position()));
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = enemy;
    }
    return nearest;
}

void AFKCombatController::MoveEnemies() {
    const Vec3 player = playerTransform->Position();
    for (const Ref<Object>& enemy : activeEnemies) {
        enemy->SetPosition(MoveTowards(enemy->Position(), player, enemyMoveSpeed * Time::Delta()));
        enemy->LookAt(player);
    }
}

bool AFKCombatController::MoveShot(const Shot& shot) {
    const Vec3 from = shot.object->Position();
    // The shot keeps the heading it got at the muzzle and does not turn after its target. One that
    // misses flies on until the target is gone.
    const Vec3 step = shot.object->Forward() * (projectileSpeed * Time::Delta());
    shot.object->Move(step);
    if (!shot.target) return true;

    // The whole step counts, or at a low frame rate every shot would jump over its target.
    if (ClosestApproach(from, step, shot.target->Position()) >= kHitDistance) return false;
    Fell(*shot.target);
    return true;
}

void AFKCombatController::Fell(Object& enemy) {
    // A second shot may have been on its way to the same enemy.
    if (!activeEnemies.Remove(enemy)) return;
    if (const Ref<Animator> animator = enemy.GetInChildren<Animator>()) animator->SetTrigger("IsDead");
    enemy.DestroyAfter(kCorpseSeconds);
}
