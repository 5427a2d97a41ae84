/*
 * Turns a closest enemy into pooled bullets in flight. Initialise finds the weapon's upgrade
 * table, makes a pool from its current stage and reads the stage's numbers; after that GunUpdate
 * checks the enemy, the pause, readiness and the line of fire before it calls Fire. The subclasses
 * supply the table, the holder on the figure and Fire itself, and take their bullets through
 * TakeBullet, so the pool has to exist before the first shot.
 */
#include "combat/heroes/HeroWeapons.h"

#include "combat/Effects.h"
#include "combat/bullets/PlayerBullets.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/CharacterGraphics.h"
#include "combat/heroes/PlayerController.h"
#include "combat/heroes/UpgradesController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/CoreExtensions.h"
#include "framework/Layers.h"
#include "framework/pools/Pool.h"
#include "run/timed/GameManagerTest2.h"

using namespace engine;

namespace Corvex::Combat {
namespace {

constexpr int kFirstBullets = 5;
constexpr float kSightLength = 300;
constexpr float kWidestFiringAngle = 40;
constexpr float kShortestDelay = 0.3f;
constexpr float kArcHeight = 1;
constexpr float kBlastDamage = 1;
constexpr float kShurikenLifetime = 5;

}  // namespace

void PooledGunBehavior::Initialise(CharacterBehaviour& hero, WeaponType type, ElementType element) {
    BaseGunBehavior::Initialise(hero, type, element);
    // A second Initialise drops the old pool first. The new one is built from the stage at the
    // present level; RecalculateDamage later changes the numbers but not the prefab.
    OnGunUnloaded();
    upgrade = FindUpgrade();
    bulletPool = MakeGrowingPool(upgrade->GetCurrentStage(upgradeLevel).BulletPrefab(), kFirstBullets);
    RecalculateDamage();
}

void PooledGunBehavior::RecalculateDamage() {
    // It can be given a level before it has been set up.
    if (!upgrade) return;
    const Upgrades::BaseWeaponUpgradeStage& stage = upgrade->GetCurrentStage(upgradeLevel);
    factorDamage = stage.FactorDamage();
    // The fire rate is in shots per second: a rate of 2 gives a delay of 0.5 seconds.
    attackDelay = 1 / stage.FireRate();
    spread = stage.Spread();
    bulletSpeed = stage.BulletSpeed();
    // Drawn once per recalculation and kept, so the number does not vary from shot to shot.
    bulletsNumber = stage.BulletsPerShot().Random();
}

void PooledGunBehavior::Reload() {
    if (bulletPool) bulletPool->ReturnToPoolEverything();
}

void PooledGunBehavior::OnGunUnloaded() {
    if (bulletPool) bulletPool->Clear();
    bulletPool = nullptr;
}

void PooledGunBehavior::PlaceGun(CharacterGraphics& graphics) {
    Owner().SetParent(HolderOn(graphics));
    CoreExtensions::ResetLocal(Owner());
}

void PooledGunBehavior::GunUpdate() {
    CharacterBehaviour& hero = *characterBehaviour;
    if (!hero.IsCloseEnemyFound() || GameManagerTest2::IsPaused()) return hero.OnStopShoot();
    if (!IsReady()) return;

    const Vec3 aim = hero.ClosestEnemyBehaviour()->Owner().Position() - shootPoint->Position();
    if (!HasClearShot(aim)) return;

    // The reduction is a fraction, and the delay never falls below 0.3 seconds: 1 with 0.25 off is
    // 0.75, while 0.5 with 0.6 off would be 0.2 and becomes 0.3.
    nextShootTime = Time::PreciseNow() + std::max(attackDelay * (1 - hero.Data()->CooldownReduction), kShortestDelay);
    Fire(aim);
    hero.OnGunShooted();
}

bool PooledGunBehavior::IsReady() {
    return nextShootTime < Time::PreciseNow();
}

bool PooledGunBehavior::HasClearShot(Vec3 aim) const {
    const auto hit = Physics::Raycast({shootPoint->Position(), aim}, kSightLength, targetLayers);
    // The first thing struck must be an enemy, though not necessarily the one aimed at. Anything
    // else in targetLayers that stands in between holds the shot back.
    if (!hit || hit->collider->Owner().GetLayer() != Layers::Enemy) return false;

    const Vec3 bearing = Normalized(Flat(aim));
    const Vec3 facing = Normalized(Flat(Owner().Forward()));
    // Only the horizontal angle counts. An enemy straight above or below gives no bearing to
    // compare, and the shot is allowed; otherwise 39 degrees passes and 40 does not.
    return bearing == kZero || facing == kZero || Angle(bearing, facing) < kWidestFiringAngle;
}

// Defined here and not in the header, so only the weapons in this file can use it. Bullet has to
// be a component of the stage's bullet prefab.
template <class Bullet>
Bullet& PooledGunBehavior::TakeBullet(Quat rotation) {
    return *bulletPool
                ->GetPooledObject(PooledObjectSettings().SetPosition(shootPoint->Position()).SetRotation(rotation))
                ->template Get<Bullet>();
}

float PooledGunBehavior::BulletDamage() const {
    return GetDamage() + GetDamage() * characterBehaviour->Data()->AttackPower;
}

// Draws twice from the range, once for the plain speed and once for the bonus: draws of 10 and 20
// with a MoveSpeed of 0.5 give 10 + 20 * 0.5 = 20.
float PooledGunBehavior::DrawBulletSpeed() const {
    const float plain = bulletSpeed.Random();
    return plain + bulletSpeed.Random() * characterBehaviour->Data()->MoveSpeed;
}

PooledGunBehavior::Table CrowbowBehavior::FindUpgrade() const {
    return UpgradesController::GetUpgrade<MinigunUpgrade>(weaponType);
}

Ref<Object> CrowbowBehavior::HolderOn(const CharacterGraphics& graphics) const {
    return graphics.MinigunHolderTransform();
}

void CrowbowBehavior::Fire(Vec3 aim) {
    if (bulletStreamAngles.empty()) bulletStreamAngles.Add(0);
    const float lifetime = bulletDisableTime * PlayerController::StatsManager()->skillDuration;
    for (int round = 0; round < bulletsNumber; ++round) {
        // Each round sends one bullet down each stream, so 2 rounds over 3 angles make 6 bullets.
        // A stream at 15 degrees with a spread of 5 strays between 10 and 20.
        for (const float stream : bulletStreamAngles) {
            const Vec3 heading = Euler(0, stream + Random::Range(-spread, spread), 0) * aim;
            TakeBullet<PlayerBulletBehavior>(LookRotation(heading))
                .Initialise(BulletDamage(), DrawBulletSpeed(), elementType, characterBehaviour->ClosestEnemyBehaviour(),
                            lifetime, true, kArcHeight);
        }
    }
}

PooledGunBehavior::Table GeneralShootingBehavior::FindUpgrade() const {
    return UpgradesController::GetUpgrade<ShotgunUpgrade>(weaponType);
}

Ref<Object> GeneralShootingBehavior::HolderOn(const CharacterGraphics& graphics) const {
    return graphics.ShootGunHolderTransform();
}

void GeneralShootingBehavior::Fire(Vec3 aim) {
    // The aim is kept from the moment of the trigger, while the enemy is looked up again in
    // Scatter. The wait for the next shot also counts from the trigger.
    CallAfter(delayBeforeShoot, [this, aim] { Scatter(aim); });
}

void GeneralShootingBehavior::Scatter(Vec3 aim) {
    CharacterBehaviour& hero = *characterBehaviour;
    // Somebody else may have felled the last enemy since the trigger was pulled.
    if (!hero.IsCloseEnemyFound()) return;

    const float boost = 1 + hero.Data()->AttackPower;
    for (int i = 0; i < bulletsNumber; ++i) {
        GeneralBulletBehavior& bullet = TakeBullet<GeneralBulletBehavior>(hero.Owner().Rotation());
        bullet.Initialise(GetDamage() * boost, bulletSpeed.Random() * boost, elementType, hero.ClosestEnemyBehaviour(),
                          bulletDisableTime, true, kArcHeight);
        // The first bullet flies along the aim. The rest start from the hero's present rotation
        // and turn by up to half the spread either way, so a spread of 10 gives -5 to 5 degrees.
        if (i == 0) {
            bullet.Owner().SetRotation(LookRotation(aim));
        } else {
            const float yaw = Random::Range(-spread / 2, spread / 2);
            const float pitch = Random::Range(-spread / 2, spread / 2);
            bullet.Owner().Rotate({pitch, yaw, 0});
        }
    }
}

PooledGunBehavior::Table BlastingStaffBehavior::FindUpgrade() const {
    return UpgradesController::GetUpgrade<LavaLauncherUpgrade>(weaponType);
}

Ref<Object> BlastingStaffBehavior::HolderOn(const CharacterGraphics& graphics) const {
    return graphics.RocketHolderTransform();
}

template <class Spell>
void BlastingStaffBehavior::Cast(Ref<BaseEnemyBehavior> target) {
    TakeBullet<Spell>(shootPoint->Rotation())
        .Initialise(BulletDamage(), DrawBulletSpeed(), elementType, target, Spell::kNoLifetime, false, explosionRadius,
                    kBlastDamage);
}

void LightningMasterBehavior::Fire(Vec3) {
    for (const auto& target : characterBehaviour->GetRandomTargets(bulletsNumber))
        Cast<LightningBulletBehavior>(target);
    PlaySound("sfx_eff_lightning_master");
}

void StaffBehavior::Fire(Vec3) {
    for (int i = 0; i < bulletsNumber; ++i) Cast<LavaBulletBehavior>(characterBehaviour->ClosestEnemyBehaviour());
}

PooledGunBehavior::Table ShurikenBehavior::FindUpgrade() const {
    return UpgradesController::GetUpgrade<TeslaGunUpgrade>(weaponType);
}

Ref<Object> ShurikenBehavior::HolderOn(const CharacterGraphics& graphics) const {
    return graphics.TeslaHolderTransform();
}

bool ShurikenBehavior::IsReady() {
    // Replaces the timed wait of the other weapons: this one is ready only when no blade is left
    // in flight. Destroyed and inactive blades are dropped from the list, so with three thrown and
    // two gone it still waits for the third.
    shurikenObj.RemoveAll([](const Ref<Object>& shuriken) { return !shuriken || !shuriken->IsActive(); });
    return shurikenObj.empty();
}

void ShurikenBehavior::Fire(Vec3) {
    for (const auto& target : characterBehaviour->GetRandomTargets(bulletsNumber)) {
        if (!target) continue;
        ShurikenBulletBehavior& shuriken = TakeBullet<ShurikenBulletBehavior>(characterBehaviour->Owner().Rotation());
        shuriken.Initialise(BulletDamage(), DrawBulletSpeed(), elementType, target, kShurikenLifetime, false,
                            StunDuration{});
        shurikenObj.Add(shuriken.Owner());
    }
    PlaySound("sfx_eff_shuriken_shoot");
}

}  // namespace Corvex::Combat
