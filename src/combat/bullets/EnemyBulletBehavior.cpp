/*
 * Flies enemy bullets in two ways. The lobbed one derives its place from the time since launch and
 * the target's present position, so it bends after a moving target but still lands on schedule.
 * The ricocheting one reuses the launch without a target and replaces the step and the touch,
 * walking a list of points instead. Both end by switching their object off, and a new launch
 * switches it on again.
 */
#include "combat/bullets/EnemyBulletBehavior.h"

#include "combat/Effects.h"
#include "combat/bullets/Flight.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "framework/PhysicsHelper.h"

using namespace engine;

namespace {

constexpr int PARTICLE_WALL_HIT_HASH = NameHash("Shotgun Wall Hit");
// Differs from the name above only in the case of two letters; the ricochet uses this one.
constexpr int PARTICLE_WAll_HIT_HASH = NameHash("Minigun Wall Hit");

}  // namespace

void EnemyBulletBehavior::Initialise(float newDamage, float newSpeed, float destroyDistance, Ref<Object> target) {
    damage = newDamage;
    speed = newSpeed;
    selfDestroyDistance = destroyDistance;
    targetPosition = target;
    startPosition = Owner().Position();
    startTime = Time::PreciseNow();
    // Fixed at launch, so a target that runs away makes the bullet faster, not later.
    if (target) journeyLength = Distance(startPosition, target->Position());
    Owner().SetActive(true);
}

void EnemyBulletBehavior::SelfDestroy() {
    Owner().SetActive(false);
}

void EnemyBulletBehavior::FixedStep() {
    // A launch without a target, or a target lost in flight, ends here, before PointOfFlight would
    // read its position.
    if (!targetPosition) {
        SelfDestroy();
        return;
    }
    const float progress = Flight::Progress(startTime, speed, journeyLength);
    Owner().SetPosition(PointOfFlight(progress));
    if (progress < Flight::kLastTurn) Owner().LookAt(PointOfFlight(progress + Flight::kLookAhead));

    // Progress times length is the distance by the launch measure: with a journey of 8 and a limit
    // of 5, the bullet ends at progress 0.625.
    const bool isOutOfRange = selfDestroyDistance != kNever && journeyLength * progress >= selfDestroyDistance;
    if (isOutOfRange || progress >= 1) SelfDestroy();
}

Vec3 EnemyBulletBehavior::PointOfFlight(float progress) const {
    const float share = Clamp01(progress);
    const float fromPeak = share - 0.5f;
    // A parabola that is zero at both ends and full at the middle; a quarter of the way gives 1 -
    // 4 * 0.0625, or 0.75 of the height.
    return Lerp(startPosition, targetPosition->Position(), share) + kUp * (arcHeight * (1 - 4 * fromPeak * fromPeak));
}

void EnemyBulletBehavior::OnTriggerEnter(Collider& other) {
    const Layer layer = other.Owner().GetLayer();
    if (layer != PhysicsHelper::LAYER_PLAYER && layer != PhysicsHelper::LAYER_OBSTACLE) return;
    if (layer == PhysicsHelper::LAYER_PLAYER) {
        if (const auto stats = Corvex::PlayerController::StatsManager()) stats->TakeDamage(damage);
    }
    SelfDestroy();
    PlayParticleAt(PARTICLE_WALL_HIT_HASH, other.Owner().Position());
}

void BossSniperBulletBehavior::InitialiseBullet(float newDamage, float newSpeed, float destroyDistance,
                                                List<Vec3> points) {
    Initialise(newDamage, newSpeed, destroyDistance, nullptr);
    hitPoints = std::move(points);
    nextHitPointId = 0;
}

void BossSniperBulletBehavior::FixedStep() {
    if (hitPoints.HasIndex(nextHitPointId)) {
        const Vec3 point = NextHitPoint();
        const float step = speed * Time::Delta();
        // Taken before the move, which stops at the point. With 0.2 left and a step of 0.3 it
        // arrives, and the spare 0.1 is not carried into the next leg.
        const bool arrives = step > Distance(Owner().Position(), point);
        Owner().SetPosition(MoveTowards(Owner().Position(), point, step));
        if (arrives) {
            ++nextHitPointId;
            PlayParticleAt(PARTICLE_WAll_HIT_HASH, point);
        }
    }
    // Asked again because the index may just have moved past the last point. An empty list ends
    // the bullet on its first step.
    if (hitPoints.HasIndex(nextHitPointId)) {
        Owner().LookAt(NextHitPoint());
    } else {
        SelfDestroy();
    }
}

void BossSniperBulletBehavior::OnTriggerEnter(Collider& other) {
    if (other.Owner().GetLayer() == PhysicsHelper::LAYER_PLAYER) SelfDestroy();
}
