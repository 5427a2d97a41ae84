/*
 * Moves a building's turret parts either in idle turns, with one routine per part, or towards a
 * target, and drops wall parts into place. Starting to track stops the idle routines and their
 * tweens, and ending it brings them back after a delay. Idling can't start while isTrackingTarget
 * is set, and isRotating keeps it from starting twice.
 */
#include "base/towers/BuildingGraphics.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"

using namespace engine;

namespace {

Vec3 AnglesWithYaw(const Object& object, float yaw) {
    const Vec3 angles = object.EulerAngles();
    return {angles.x, yaw, angles.z};
}

}  // namespace

void BuildingGraphics::StartRotatingParts() {
    if (isRotating || isTrackingTarget) return;
    isRotating = true;
    for (const Ref<Object>& part : rotatingParts) {
        if (part) idleRoutines.Add(StartRoutine(Idle(part)));
    }
}

Routine BuildingGraphics::Idle(Ref<Object> part) {
    while (!isTrackingTarget && part) {
        float angle = Random::Range(minRotationAngle, maxRotationAngle);
        if (Random::Value() > 0.5f) angle = -angle;
        const float duration = Random::Range(minRotationDuration, maxRotationDuration);

        const Vec3 end = part->LocalEulerAngles() + kUp * angle;
        const Tween turn = Tweens::LocalRotate(*part, end, duration, Turn::Full).SetEase(easeType);
        activeTweens.Add(turn);
        // Waits at least one frame even if the turn is already over, so the outer loop can't spin
        // without yielding.
        do {
            co_await NextFrame{};
        } while (turn.IsActive());
        activeTweens.Remove(turn);
    }
}

void BuildingGraphics::StartTrackingTarget(Vec3 direction, Callback onComplete) {
    if (!isTrackingTarget) {
        StopAllRotations();
        isTrackingTarget = true;
    }

    // Yaw is measured from +z towards +x: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90. Height
    // plays no part.
    const float yaw = std::atan2(direction.x, direction.z) * kRadToDeg;
    if (projectileSpawnPoint) projectileSpawnPoint->SetEulerAngles(AnglesWithYaw(*projectileSpawnPoint, yaw));
    for (const Ref<Object>& part : rotatingParts) {
        if (!part) continue;
        Tweens::Kill(part);
        Tweens::Rotate(*part, AnglesWithYaw(*part, yaw), attackRotationDuration)
            .SetEase(Ease::OutBack)
            .OnComplete(onComplete);
    }
}

void BuildingGraphics::StopTrackingTarget() {
    isTrackingTarget = false;
    ResumeRotationWithDelay();
}

void BuildingGraphics::StopAllRotations() {
    // The routines go first: one left running would find its turn ended and begin another.
    for (const RoutineHandle& routine : std::exchange(idleRoutines, {})) routine.Stop();
    PauseRotation();
    for (const Ref<Object>& part : rotatingParts) {
        if (part) Tweens::Kill(part);
    }
}

void BuildingGraphics::ResumeRotationWithDelay() {
    // StartRotatingParts tests both flags again when the delay ends, so tracking begun in the
    // meantime wins.
    if (!isRotating && !isTrackingTarget) CallAfter(resumeDelay, [this] { StartRotatingParts(); });
}

void BuildingGraphics::PauseRotation() {
    for (const Tween& turn : std::exchange(activeTweens, {})) turn.Kill();
    isRotating = false;
}

void BuildingGraphics::SetModel(int level) {
    if (!wallObjects.HasIndex(level - 1)) return;
    // Level 2 shows index 1 and hides the others.
    for (int i = 0; i < wallObjects.Count(); ++i) wallObjects[i]->SetActive(i + 1 == level);
}

void BuildingGraphics::AnimationDropOfWall() {
    for (const Ref<Object>& part : dropParts) {
        if (part) part->SetActive(false);
    }
    StartRoutine(DropParts());
}

Routine BuildingGraphics::DropParts() {
    for (const Ref<Object>& part : dropParts) {
        if (part) {
            // The resting place is read before the lift, because the tween has to end there. With
            // the default distance a part at height 2 starts from 2.5.
            const Vec3 place = part->Position();
            part->Move(kUp * dropDistance);
            part->SetActive(true);
            Tweens::Move(*part, place, dropDuration).SetEase(dropEaseType);
        }
        co_await Seconds{dropDelay};
    }
}
