/*
 * Gives each kind of player bullet its own launch, flight and ending on top of the common bullet.
 * A kind's own Initialise runs the common launch first, then sets what its trick needs, as the
 * common one knows nothing of those fields. Lava and the marking kinds keep the common flight,
 * lightning stays where it strikes, the shuriken flies out and back, and the tesla bolt wraps the
 * common step in a list of enemies. Bullets may be launched again, so every launch has to reset
 * the state of the last flight.
 */
#include "combat/bullets/PlayerBullets.h"

#include "combat/Effects.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/heroes/CharacterBehaviour.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "framework/Utils.h"
#include "run/timed/ActiveRoom.h"

using namespace engine;

namespace Corvex::Combat {
namespace {

// These names are local to this file, and some kinds share one: the shuriken and the tesla bolt
// leave the same marks.
constexpr int PARTICLE_HIT_HASH = NameHash("Shotgun Hit");
constexpr int PARTICLE_WALL_HIT_HASH = NameHash("Shotgun Wall Hit");
constexpr int SPLASH_PARTICLE_HASH = NameHash("Lava Hit");
constexpr int SPLASH_PARTICLE_HASH_2 = NameHash("Ice Hit");
constexpr int WALL_SPLASH_PARTICLE_HASH = NameHash("Lava Wall Hit");
constexpr int kArrowHitParticle = NameHash("Minigun Hit");
constexpr int kTeslaHitParticle = NameHash("Tesla Hit");
constexpr int kTeslaWallHitParticle = NameHash("Tesla Wall Hit");

constexpr float kHighArc = 1;

constexpr float kStrikeTime = 1;

constexpr float kShurikenScale = 2;
constexpr float kShurikenScatter = 0.5f;
constexpr float kShurikenSpin = 900;
constexpr float kShurikenArrival = 0.1f;

constexpr float kTeslaSpin = 1280;
constexpr float kTeslaAimHeight = 1;
constexpr float kChainDamageShare = 0.3f;

}  // namespace

void MarkingBulletBehavior::Initialise(float newDamage, float newSpeed, ElementType element,
                                       Ref<BaseEnemyBehavior> target, float autoDisableTime, bool disableOnHit,
                                       float newArcHeight) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, element, target, autoDisableTime, disableOnHit,
                                     marks.keepsArc ? newArcHeight : kHighArc);
    OnLaunched();
}

void MarkingBulletBehavior::OnEnemyHitted(BaseEnemyBehavior&) {
    // The common hook is not called, so these kinds leave a mark in place of its hit sound.
    PlayParticleAt(marks.hitParticle, Owner().Position());
    WipeTrail();
}

void MarkingBulletBehavior::OnObstacleHitted() {
    // Switches the bullet off first; the mark is played apart from it and takes only its position.
    PlayerBulletBehavior::OnObstacleHitted();
    if (marks.missParticle) PlayParticleAt(*marks.missParticle, Owner().Position());
    WipeTrail();
}

GeneralBulletBehavior::GeneralBulletBehavior()
    : MarkingBulletBehavior({.hitParticle = PARTICLE_HIT_HASH, .missParticle = PARTICLE_WALL_HIT_HASH}) {}

MinigunBulletBehavior::MinigunBulletBehavior()
    : MarkingBulletBehavior({.keepsArc = true, .hitParticle = kArrowHitParticle}) {}

void MinigunBulletBehavior::OnLaunched() {
    // A reused arrow has jumped from where it last ended, and the old trail would be drawn across
    // the gap.
    WipeTrail();
    PlaySound("sfx_eff_arrow_shoot");
}

void MinigunBulletBehavior::WipeTrail() {
    if (trailRenderer) trailRenderer->Clear();
}

void ThrownBulletBehavior::ClearTrail() {
    if (trailRenderer) trailRenderer->Clear();
}

void ThrownBulletBehavior::Spin(float degreesPerSecond) {
    if (modelProjectile) {
        // The new turn is multiplied on the left, so the model spins about the world's upright
        // axis however it is tilted. Normalising keeps rounding errors from building up over many
        // steps.
        modelProjectile->SetRotation(
            glm::normalize(AngleAxis(degreesPerSecond * Time::Delta(), kUp) * modelProjectile->Rotation()));
    }
}

void LavaBulletBehavior::Initialise(float newDamage, float newSpeed, ElementType element, Ref<BaseEnemyBehavior> target,
                                    float autoDisableTime, bool disableOnHit, float radius, float blastDamage) {
    // The arc height makes seven arguments, which picks the common launch and not this method.
    Initialise(newDamage, newSpeed, element, target, autoDisableTime, disableOnHit, kHighArc);
    explosionRadius = radius;
    damageExplosion = blastDamage;
    if (!isIce) PlaySound("sfx_eff_fireball_shoot");
}

void LavaBulletBehavior::Update() {
    // Stores the new place and hands back the old, so prevPosition lags one frame: after frames at
    // A, B and C it holds B. The blast takes its direction from it.
    prevPosition = std::exchange(position, Owner().Position());
}

void LavaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior&) {
    Explode(explosionRadius, damageExplosion, prevPosition);
    // It bursts on its first enemy even when launched without disableOnHit.
    Deactivate();
    PlayParticleAt(isIce ? SPLASH_PARTICLE_HASH_2 : SPLASH_PARTICLE_HASH, Owner().Position());
    if (!isIce) PlaySound("sfx_eff_fireball_explode");
}

void LavaBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleAt(WALL_SPLASH_PARTICLE_HASH, Owner().Position());
}

void LightningBulletBehavior::Initialise(float newDamage, float newSpeed, ElementType element,
                                         Ref<BaseEnemyBehavior> target, float autoDisableTime, bool disableOnHit,
                                         float radius, float blastDamage) {
    Initialise(newDamage, newSpeed, element, target, autoDisableTime, disableOnHit, kHighArc);
    explosionRadius = radius;
    explosiondamage = blastDamage;
    // Nothing to strike, so it goes back at once, before the target's position is read.
    if (!target) {
        Deactivate();
        return;
    }
    // The common launch left it at the shooter. It is moved onto the target and stays there, since
    // its own step does not fly.
    Owner().SetPosition(target->Owner().Position());
    Owner().SetRotation(kNoRotation);
    if (particle) particle->Play();
    // In case it touches nobody, as when its target has just died.
    hasStruck = false;
    StartFading();
}

void LightningBulletBehavior::FixedStep() {
    DestroyIfTargetIsGone();
}

void LightningBulletBehavior::OnEnemyHitted(BaseEnemyBehavior&) {
    Explode(explosionRadius, explosiondamage, kZero);
    // Only the first touch restarts the second it lasts; later ones still burst but do not prolong
    // it. If the hit has already switched it off, no timer is started on it.
    if (!std::exchange(hasStruck, true) && IsActiveAndEnabled()) StartFading();
}

void LightningBulletBehavior::StartFading() {
    fade.Kill();
    fade = Tweens::DelayedCall(this, kStrikeTime, [this] { Deactivate(); }).SetUnscaled();
}

void LightningBulletBehavior::OnDisable() {
    PlayerBulletBehavior::OnDisable();
    fade.Kill();
    hasStruck = false;
}

void ShurikenBulletBehavior::Initialise(float newDamage, float newSpeed, ElementType element,
                                        Ref<BaseEnemyBehavior> target, float autoDisableTime, bool disableOnHit,
                                        StunDuration) {
    // A float in last place picks the common launch; a StunDuration there would call this method
    // again without end.
    Initialise(newDamage, newSpeed, element, target, autoDisableTime, disableOnHit, kHighArc);
    ClearTrail();
    // The blade is flat, and spins flat.
    Owner().SetRotation(kNoRotation);
    Owner().SetLocalScale(kShurikenScale);
    // Chosen once, so the blade does not follow a target that moves. Without a target it turns
    // back at its starting point on the first step and ends on the next.
    targetPos = target ? Utils::GetRandomPositionAround(target->Owner().Position(), kShurikenScatter) : startPosition;
    isReturning = false;
    flightTimer = 0;
    playedSoundHit = false;
}

void ShurikenBulletBehavior::FixedStep() {
    Spin(kShurikenSpin);
    if (!isReturning) {
        flightTimer += Time::Delta();
        // The time limit covers only the way out: at speed 5 the blade turns back after about 10
        // units, even short of its goal. The way back has no limit.
        isReturning = flightTimer >= MAX_FLIGHT_TIME || FlyTowards(targetPos);
    } else if (FlyTowards(startPosition)) {
        ClearTrail();
        Deactivate();
    }
}

bool ShurikenBulletBehavior::FlyTowards(Vec3 point) {
    Owner().SetPosition(MoveTowards(Owner().Position(), point, speed * Time::Delta()));
    // Measured after the move, which cannot overshoot the point.
    return Distance(Owner().Position(), point) < kShurikenArrival;
}

void ShurikenBulletBehavior::OnEnemyHitted(BaseEnemyBehavior& enemy) {
    PlayParticleAt(kTeslaHitParticle, Owner().Position());
    // One hit sound a flight, however many enemies the blade cuts.
    if (!std::exchange(playedSoundHit, true)) PlayerBulletBehavior::OnEnemyHitted(enemy);
}

void ShurikenBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleAt(kTeslaWallHitParticle, Owner().Position());
}

void TeslaBulletBehavior::Initialise(float newDamage, float newSpeed, ElementType element,
                                     Ref<BaseEnemyBehavior> target, float autoDisableTime, bool disableOnHit,
                                     StunDuration) {
    Initialise(newDamage, newSpeed, element, target, autoDisableTime, disableOnHit, kHighArc);
    ClearTrail();
    Owner().SetLocalScale(1);
    hitsPerformed = 0;
    const Ref<Object> hero = CharacterBehaviour::Transform();
    // Nearest to the hero first; the launch position stands in when there is no hero.
    SetTargets(LevelSystem::ActiveRoom::GetAliveEnemies(), hero ? hero->Position() : startPosition);
}

void TeslaBulletBehavior::SetTargets(List<Ref<BaseEnemyBehavior>> enemies, Vec3 origin) {
    targets = std::move(enemies);
    // Reads every enemy's position, so the list must hold no empty references here. Those that
    // vanish later are dropped in flight.
    std::ranges::stable_sort(targets, {},
                             [&](const auto& enemy) { return Distance(enemy->Owner().Position(), origin); });
    isChaining = true;
}

void TeslaBulletBehavior::FixedStep() {
    if (!isChaining) return;
    // The goal has to be at least 1, as with 0 the chain counts as over on the first step.
    if (IsChainOver()) {
        Deactivate();
        return;
    }
    const Ref<BaseEnemyBehavior> next = targets.front();
    if (!next || next->IsDead()) {
        // Drops one lost enemy a step, and the bolt waits in place for that step.
        targets.RemoveAt(0);
        return;
    }
    Owner().LookAt(Flat(next->Owner().Position()) + kUp * kTeslaAimHeight);
    Spin(kTeslaSpin);
    PlayerBulletBehavior::FixedStep();
}

void TeslaBulletBehavior::OnEnemyHitted(BaseEnemyBehavior& enemy) {
    PlayParticleAt(kTeslaHitParticle, Owner().Position());
    ClearTrail();
    // Takes out the enemy just hit along with the gone and the dead, so the check below sees only
    // those still worth hitting.
    targets.RemoveAll([&](const auto& other) { return !other || other == &enemy || other->IsDead(); });
    // The first enemy has already taken full damage by now. A bolt of 100 deals 30 to the second
    // and also to each one after, as the cut is made once.
    if (++hitsPerformed == 1) damage *= kChainDamageShare;
    if (IsChainOver()) Deactivate();
}

void TeslaBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    PlayParticleAt(kTeslaWallHitParticle, Owner().Position());
}

}  // namespace Corvex::Combat
