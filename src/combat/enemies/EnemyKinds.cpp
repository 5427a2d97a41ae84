/*
 * Turns the moment of attack into a different act for each kind of zombie: a plain blow, a blast
 * that kills the zombie itself, or a bullet with a blow timed after it. All three end in the
 * brain's PerformAttack, and check first that the zombie still lives and has a target. The ranged
 * kind also owns a pool of bullets, filled before the first shot and cleared with the zombie.
 */
#include "combat/enemies/EnemyKinds.h"

#include "combat/Effects.h"
#include "combat/UnitBrain.h"
#include "combat/bullets/EnemyBulletBehavior.h"
#include "framework/pools/Pool.h"

using namespace engine;

namespace {

constexpr int kBlastParticle = NameHash("ExplosionFireball");
constexpr int kBulletPoolSize = 10;
// The blow lands this long after a bullet flying along z would have arrived.
constexpr float kFollowUpDelay = 0.2f;

}  // namespace

void NormalEnemyBehavior::PerformAttackAction() {
    if (!isDead && Target() && Brain()) Brain()->PerformAttack();
}

void BoomingEnemyBehavior::Start() {
    // The fuse becomes the wait between the start of the attack animation and its action.
    attackAnimationDelay = meleeAttackDelay;
}

void BoomingEnemyBehavior::PerformAttackAction() {
    if (isDead || !Target() || !Brain()) return;
    // A target that got out of range in the meantime sets off nothing, and the zombie lives on.
    if (Distance(Owner().Position(), Target()->Position()) > Stats().attackRange) return;
    PlayParticleAt(kBlastParticle, Owner().Position());
    PlaySound("sfx_zombie_explode");
    Brain()->PerformAttack();
    OnDeath();
}

void RangedEnemyBehavior::Initialise() {
    BaseEnemyBehavior::Initialise();
    attackAnimationDelay = bulletSpawnDelay;
    MakeBullets();
}

void RangedEnemyBehavior::MakeBullets() {
    // Both OnPooled and Initialise come here, so whichever runs second must find the pool and
    // leave it alone.
    if (bulletPool) return;
    bulletPool = Corvex::MakeGrowingPool(bulletPrefab, kBulletPoolSize);
    bulletPool->Initialize();
}

void RangedEnemyBehavior::OnDestroy() {
    BaseEnemyBehavior::OnDestroy();
    if (bulletPool) bulletPool->Clear();
}

void RangedEnemyBehavior::PerformAttackAction() {
    if (!isDead && Target()) StartRoutine(Shoot());
}

Routine RangedEnemyBehavior::Shoot() {
    const Vec3 muzzle = firePoint->Position();
    // The sign tells whether the target is ahead or behind along z, and so which way the bullet
    // faces.
    const float gap = Target()->Position().z - muzzle.z;
    const Ref<Object> bullet = bulletPool->GetPooledObject(muzzle, false);
    bullet->SetRotation(LookRotation(kForward * gap));
    bullet->Get<EnemyBulletBehavior>()->Initialise(GetCurrentDamage(), bulletSpeed, bulletDestroyDistance, Target());

    // With a gap of 10 and a speed of 10, the blow comes after 1 + 0.2 = 1.2 seconds. The target
    // may be gone by then, so it is asked for again.
    co_await Seconds{std::abs(gap) / bulletSpeed + kFollowUpDelay};
    if (Target() && Brain()) Brain()->PerformAttack();
}
