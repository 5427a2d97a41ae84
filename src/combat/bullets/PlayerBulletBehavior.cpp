/*
 * Carries a player bullet from launch to its end. Every step places it on an arc towards the
 * target's present position, looks for enemies it jumped over, then turns it or ends it. Trigger
 * touches and jumped-over enemies both go through OnTriggerEnter, which deals the damage and then
 * calls the hook that the kinds override. Whatever ends a bullet by hit, arrival or timeout goes
 * through Deactivate, while a missing target destroys it outright.
 */
#include "combat/bullets/PlayerBulletBehavior.h"

#include <algorithm>

#include "combat/Effects.h"
#include "combat/bullets/Flight.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "data/tables/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/PhysicsHelper.h"
#include "framework/Utils.h"
#include "run/GameManager.h"

using namespace engine;

namespace Corvex::Combat {
namespace {

constexpr float kTurnRate = 15;

Ref<BaseEnemyBehavior> LiveEnemyOf(const Collider& collider) {
    if (collider.Owner().GetLayer() != PhysicsHelper::LAYER_ENEMY) return nullptr;
    const Ref<BaseEnemyBehavior> enemy = collider.Owner().Get<BaseEnemyBehavior>();
    return enemy && !enemy->IsDead() ? enemy : nullptr;
}

std::pair<float, HitType> ElementalHit(float damage, ElementType element, const BaseEnemyBehavior& enemy) {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a running game or its config there are no factors to apply, so the damage passes
    // unchanged.
    if (!game || !game->gameConfig) return {damage, HitType::Hit};
    return Utils::CalculateElementalDamage(damage, element, enemy.ElementType(), game->gameConfig->resistanceFactor,
                                           game->gameConfig->weaknessFactor);
}

}  // namespace

PlayerBulletBehavior& PlayerBulletBehavior::CreateOneShot(const Prefab& prefab, Vec3 position) {
    auto& bullet = Instantiate<PlayerBulletBehavior>(prefab, {.position = position, .rotation = kNoRotation});
    bullet.isOneShot = true;
    return bullet;
}

void PlayerBulletBehavior::Initialise(float newDamage, float newSpeed, ElementType element,
                                      Ref<BaseEnemyBehavior> target, float autoDisableTime, bool disableOnHit,
                                      float newArcHeight) {
    // Passing kKeep leaves the value from the prefab or from the last launch.
    if (newDamage != kKeep) damage = newDamage;
    if (newSpeed != kKeep) speed = newSpeed;
    autoDisableOnHit = disableOnHit;
    arcHeight = newArcHeight;
    currentTarget = target;
    elementType = element;
    startPosition = Owner().Position();
    startTime = Time::PreciseNow();
    if (target) {
        // PointOfFlight below reads the target, the start and the arc height, so all three have to
        // be set by now.
        journeyLength = Distance(startPosition, target->Owner().Position());
        // It only turns by degrees, so it must not set out facing the way its last flight ended.
        Owner().LookAt(PointOfFlight(Flight::kLookAhead));
    }

    // A timer left from an earlier launch would otherwise cut this flight short.
    disableTweenCase.Kill();
    if (autoDisableTime > 0) disableTweenCase = Tweens::DelayedCall(this, autoDisableTime, [this] { Deactivate(); });
}

void PlayerBulletBehavior::FixedStep() {
    // Has to come first, since PointOfFlight reads the target without a check.
    if (DestroyIfTargetIsGone()) return;
    const float progress = Flight::Progress(startTime, speed, journeyLength);
    const Vec3 from = Owner().Position();
    const Vec3 position = PointOfFlight(progress);
    Owner().SetPosition(position);
    TouchOnTheWay(from, position, progress >= 1);
    // A touch on the way may have switched the bullet off, and then it must neither turn nor count
    // as a miss.
    if (!Owner().IsActive()) return;
    if (progress < Flight::kLastTurn) {
        const Vec3 direction = Normalized(PointOfFlight(progress + Flight::kLookAhead) - position);
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), kTurnRate * Time::Delta()));
    }
    // Reaching the target's place is no hit: only a touch on the way wounds.
    if (progress >= 1) OnObstacleHitted();
}

// A high arc that ends beside the shooter drops from above a zombie's head to its feet in one step. The trigger sees
// only where the bullet stands after each step, and would never tell of that touch.
void PlayerBulletBehavior::TouchOnTheWay(Vec3 from, Vec3 to, bool arrives) {
    // Without a sphere the radius is 0 and only the centre line counts.
    const Ref<SphereCollider> body = Owner().Get<SphereCollider>();
    const float radius = body ? body->Radius() : 0;
    const auto touchesAt = [radius](Vec3 center, const Ref<Collider>& collider) {
        return std::ranges::count(Physics::OverlapSphere(center, radius, {PhysicsHelper::LAYER_ENEMY}), collider) > 0;
    };
    const Vec3 way = to - from;
    for (const RayHit& hit : Physics::RaycastAll({from, way}, Length(way), {PhysicsHelper::LAYER_ENEMY})) {
        // An earlier hit in this loop may have spent the bullet, and those behind must then go
        // unhurt.
        if (!Owner().IsActive()) return;
        // The trigger has told of those that it touched before the step, and will tell of those it touches after it
        // unless it now ends.
        if (touchesAt(from, hit.collider) || (!arrives && touchesAt(to, hit.collider))) continue;
        OnTriggerEnter(*hit.collider);
    }
}

Vec3 PlayerBulletBehavior::PointOfFlight(float progress) const {
    const float share = Clamp01(progress);
    // Half a sine wave: full height at the middle, half of it at a sixth of the way, and none at
    // either end.
    return Lerp(startPosition, currentTarget->Owner().Position(), share) + kUp * (arcHeight * std::sin(share * kPi));
}

bool PlayerBulletBehavior::DestroyIfTargetIsGone() {
    // Only a target that no longer exists counts; a dead one that still does is flown to as
    // before.
    if (currentTarget) return false;
    Owner().Destroy();
    return true;
}

void PlayerBulletBehavior::OnTriggerEnter(Collider& other) {
    const Ref<BaseEnemyBehavior> enemy = LiveEnemyOf(other);
    if (!enemy) return;
    // The first touch ends the time limit even for a bullet that goes on; such a bullet then flies
    // until its kind ends it.
    disableTweenCase.Kill();
    // Comes before the damage, so the kinds' OnEnemyHitted may run on a bullet that is already
    // switched off.
    if (autoDisableOnHit) Deactivate();
    const auto [dealt, hitType] = ElementalHit(damage, elementType, *enemy);
    enemy->TakeDamage(dealt, Owner().Position(), Owner().Forward(), hitType);
    OnEnemyHitted(*enemy);
}

void PlayerBulletBehavior::OnEnemyHitted(BaseEnemyBehavior&) {
    PlaySound("sfx_eff_flesh_hit");
}

void PlayerBulletBehavior::OnObstacleHitted() {
    Deactivate();
}

void PlayerBulletBehavior::Explode(float radius, float blastDamage, Vec3 cameFrom) const {
    const Vec3 position = Owner().Position();
    const Vec3 direction = Normalized(position - cameFrom);
    // The blast ignores elements and does not weaken with distance. An enemy just struck directly
    // is hit again if it is still alive.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position, radius, {PhysicsHelper::LAYER_ENEMY})) {
        if (const auto enemy = LiveEnemyOf(*collider))
            enemy->TakeDamage(blastDamage, position, direction, HitType::Hit);
    }
}

void PlayerBulletBehavior::Deactivate() {
    Owner().SetActive(false);
    // A pooled bullet stays switched off for its next launch; a one-shot has no pool to return to.
    if (isOneShot) Owner().Destroy();
}

void PlayerBulletBehavior::OnDisable() {
    disableTweenCase.Kill();
}

}  // namespace Corvex::Combat
