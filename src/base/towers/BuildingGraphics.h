#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

// The moving parts of a building's model: a turret that looks about until it has something to aim at, and a wall's
// several looks, whose stones drop into place.
class BuildingGraphics : public engine::Component {
public:
    using Objects = engine::List<engine::Ref<engine::Object>>;

    engine::Ref<engine::Object> projectileSpawnPoint;
    engine::Prefab projectilePrefab;
    // The first is wall level 1.
    Objects wallObjects;

    Objects rotatingParts;
    // The degrees and the seconds of one idle turn.
    float minRotationAngle = 30;
    float maxRotationAngle = 90;
    float minRotationDuration = 1;
    float maxRotationDuration = 3;
    float attackRotationDuration = 0.2f;
    engine::Ease easeType = engine::Ease::Linear;
    float resumeDelay = 1;

    Objects dropParts;
    float dropDistance = 0.5f;
    float dropDuration = 0.25f;
    // Between one part and the next.
    float dropDelay = 0.01f;
    engine::Ease dropEaseType = engine::Ease::InOutSine;

    engine::Ref<engine::Object> ProjectileSpawnPoint() const { return projectileSpawnPoint; }
    const engine::Prefab& ProjectilePrefab() const { return projectilePrefab; }
    bool IsRotating() const { return isRotating; }
    bool IsTrackingTarget() const { return isTrackingTarget; }

    void StartRotatingParts();
    // `onComplete` runs once for each part that finishes its turn. A newer turn cuts the last one off without it.
    void StartTrackingTarget(engine::Vec3 direction, engine::Callback onComplete = {});
    // Idles again after `resumeDelay`.
    void StopTrackingTarget();
    void StopAllRotations();
    void ResumeRotationWithDelay();
    void PauseRotation();

    // A level that has no wall object changes nothing.
    void SetModel(int level);
    void AnimationDropOfWall();

private:
    void Start() override { StartRotatingParts(); }
    void OnDestroy() override { StopAllRotations(); }

    engine::Routine Idle(engine::Ref<engine::Object> part);
    engine::Routine DropParts();

    engine::List<engine::Tween> activeTweens;
    engine::List<engine::RoutineHandle> idleRoutines;
    bool isRotating = false;
    bool isTrackingTarget = false;
};
