/*
 * Finds, holds and shoots a target for the avatar, and separately swings the axe. Each unpaused
 * Update keeps the held enemy while it is in range, otherwise searches for the nearest, then fires
 * if CanShoot allows it. Changes of target go through Hold, which passes them to the movement
 * controller. Whether the avatar is mounted is asked afresh each time and picks range, cooldown,
 * angle and muzzle. Shots come from a pool made in Start.
 */
#include "combat/avatar/PlayerAttackController.h"

#include <algorithm>

#include "combat/NearestFirst.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/avatar/PlayerAnimationController.h"
#include "combat/avatar/PlayerMovementController.h"
#include "combat/bullets/PlayerBulletBehavior.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Shape.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/effects/AimRingBehavior.h"
#include "framework/pools/Pool.h"
#include "run/GameManager.h"

using namespace engine;
using Corvex::Combat::PlayerBulletBehavior;

namespace TemplateSystems::Controllers::Player {
namespace {

constexpr float SWING_ANGLE = 170;
constexpr float HALF_SWING_ANGLE = SWING_ANGLE / 2;
constexpr float SLASH_ANGLE = 15;

constexpr int kBulletPoolSize = 10;
constexpr float kBulletLifetime = 2;
constexpr float kMountedBulletLifetime = 3;
constexpr float kBulletArc = 1;

}  // namespace

void PlayerAttackController::Start() {
    if (!animationController) animationController = Owner().Get<PlayerAnimationController>();
    if (!movementController) movementController = Owner().Get<PlayerMovementController>();
    if (aimRingBehavior) aimRingBehavior->Init(Owner());
    if (bulletPrefab) bulletPool = Corvex::MakeGrowingPool(bulletPrefab, kBulletPoolSize);
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->OnCombatPhaseStart.Add(this, [this] { ToggleAimRing(true); });
        game->OnBuildPhaseStart.Add(this, [this] { ToggleAimRing(false); });
    }
}

void PlayerAttackController::Initialize(float damage) {
    _damage = damage;
    if (aimRingBehavior) aimRingBehavior->SetRadius(CurrentRange());
}

void PlayerAttackController::ToggleAimRing(bool shown) {
    if (!aimRingBehavior) return;
    if (shown) {
        aimRingBehavior->Show();
    } else {
        aimRingBehavior->Hide();
    }
}

std::optional<Vec3> PlayerAttackController::GetTargetPosition() const {
    return currentTarget ? std::optional(currentTarget->Owner().Position()) : std::nullopt;
}

void PlayerAttackController::Update() {
    if (GameManager::IsPaused()) return;
    // While it holds a target the rest of the horde does not matter, so it searches only when it has none.
    if (!currentTarget || !IsInRange(*currentTarget)) Hold(FindNearestEnemy());
    if (CanShoot()) ExecuteAttack();
}

bool PlayerAttackController::IsMounted() const {
    return animationController && animationController->IsOnHorse();
}

void PlayerAttackController::Hold(Ref<BaseEnemyBehavior> target) {
    currentTarget = target;
    // A lost target is passed on as null, so the movement controller is not left with the old one.
    if (movementController) movementController->SetTarget(target ? &target->Owner() : nullptr);
}

// As the search round him would find it: a zombie whose body reaches into the range counts, though its middle may
// stand beyond.
bool PlayerAttackController::IsInRange(const BaseEnemyBehavior& enemy) const {
    const Object& body = enemy.Owner();
    if (enemy.IsDead() || !body.IsActiveInHierarchy() || !enemyLayer.Has(body.GetLayer())) return false;
    // With a range of 10, a collider of radius 0.5 centred 10.3 away reaches in to 9.8 and counts.
    const Shape reach = Shape::Sphere(Owner().Position(), CurrentRange());
    return std::ranges::any_of(body.GetAll<Collider>(), [&reach](const Ref<Collider>& collider) {
        return collider->IsEnabled() && reach.Overlaps(collider->WorldShape());
    });
}

Ref<BaseEnemyBehavior> PlayerAttackController::FindNearestEnemy() const {
    NearestFirst search(Owner().Position());
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Owner().Position(), CurrentRange(), enemyLayer)) {
        search.Add(collider->Owner());
    }
    // The overlap selects by layer alone, so objects without an enemy behaviour and enemies
    // already dead are passed over here.
    const Ref<Object> nearest = search.Find([](Object& object) {
        const Ref<BaseEnemyBehavior> enemy = object.Get<BaseEnemyBehavior>();
        return enemy && !enemy->IsDead();
    });
    return nearest ? nearest->Get<BaseEnemyBehavior>() : nullptr;
}

bool PlayerAttackController::CanShoot() const {
    // A fallen avatar goes on holding targets as a ghost but does not fire at them.
    const bool isFallen = playerCtr && playerCtr->playerHeroEntity && playerCtr->playerHeroEntity->IsDead();
    if (isFallen || !currentTarget) return false;
    // After a shot at 12.0 with a cooldown of 1, the next may come from 13.0. The facing test
    // reads currentTarget, so it must stay behind the null test above.
    return Time::Now() >= lastAttackTime + (IsMounted() ? mountedAttackCooldown : attackCooldown) && IsFacingTarget();
}

bool PlayerAttackController::IsFacingTarget() const {
    const Vec3 direction = Flat(Normalized(currentTarget->Owner().Position() - Owner().Position()));
    // An enemy 20 degrees off is shot at from the horse, where the default limit is 25, but not on
    // foot, where it is 15.
    return Angle(Owner().Forward(), direction) < (IsMounted() ? mountedMinAngleToShoot : minAngleToShoot);
}

void PlayerAttackController::ExecuteAttack() {
    // The cooldown starts even when there is no pool, so without a bullet prefab the attack is
    // animation alone.
    lastAttackTime = Time::Now();
    if (animationController) animationController->PlayAttackAnimation();
    if (!bulletPool) return;

    const bool mounted = IsMounted();
    // Without a mounted muzzle the rider shoots from the foot one, which must therefore be set
    // wherever bullets are used.
    const Ref<Object> muzzle =
        mounted && mountedProjectileSpawnPoint ? mountedProjectileSpawnPoint : projectileSpawnPoint;
    bulletPool->GetPooledObject(muzzle->Position())
        ->Get<PlayerBulletBehavior>()
        ->Initialise(_damage, PlayerBulletBehavior::kKeep, ElementType::None, currentTarget,
                     mounted ? kMountedBulletLifetime : kBulletLifetime, true, kBulletArc);
}

void PlayerAttackController::UseAxe() {
    // A second call during a swing would take a half-turned axe for the rest pose, and the axe
    // would end up askew.
    if (!axeObj || isAxeSwinging) return;
    isAxeSwinging = true;
    axeObj->SetActive(true);

    const Vec3 rest = axeObj->LocalEulerAngles();
    const float half = axeSwingDuration / 2;
    axeObj->SetLocalEulerAngles(rest - Vec3(0, HALF_SWING_ANGLE, 0));
    // The axe has just been set 85 degrees to one side of rest. At 0.35 seconds in all, the first
    // 0.175 carry it to 85 on the other side with a 15 degree tilt, and the second bring it back
    // to rest, where the next swing reads it.
    Sequence(this)
        .Append(Tweens::LocalRotate(*axeObj, rest + Vec3(SLASH_ANGLE, HALF_SWING_ANGLE, 0), half))
        .Append(Tweens::LocalRotate(*axeObj, rest, half))
        .OnComplete([this] {
            isAxeSwinging = false;
            if (axeObj) axeObj->SetActive(false);
        });
}

}  // namespace TemplateSystems::Controllers::Player
