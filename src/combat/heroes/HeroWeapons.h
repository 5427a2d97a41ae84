#pragma once

#include "combat/heroes/BaseGunBehavior.h"
#include "combat/heroes/Upgrades.h"
#include "engine/scene/Layer.h"

class BaseEnemyBehavior;

namespace Corvex {
class Pool;
}

// The five kinds of weapon, and what they have in common.
namespace Corvex::Combat {

// A weapon that shoots pooled bullets at its hero's closest enemy, once it faces it and nothing stands between them.
class PooledGunBehavior : public BaseGunBehavior {
public:
    // The enemies, and whatever blocks the line of fire.
    engine::LayerMask targetLayers;

    void Initialise(CharacterBehaviour& hero, WeaponType type, ElementType element) override;
    void GunUpdate() override;
    void Reload() override;
    void OnGunUnloaded() override;
    void PlaceGun(CharacterGraphics& graphics) override;
    void RecalculateDamage() override;

protected:
    using Table = engine::Shared<Upgrades::BaseWeaponUpgrade>;

    virtual Table FindUpgrade() const = 0;
    virtual engine::Ref<engine::Object> HolderOn(const CharacterGraphics& graphics) const = 0;
    virtual bool IsReady();
    virtual void Fire(engine::Vec3 aim) = 0;

    template <class Bullet>
    Bullet& TakeBullet(engine::Quat rotation);
    // Both include the hero's bonuses.
    float BulletDamage() const;
    float DrawBulletSpeed() const;

    float spread = 0;
    DuoFloat bulletSpeed;
    int bulletsNumber = 0;

private:
    void OnDestroy() override { OnGunUnloaded(); }
    bool HasClearShot(engine::Vec3 aim) const;

    Table upgrade;
    engine::Shared<Pool> bulletPool;
    float attackDelay = 0;
    double nextShootTime = 0;
};

// Looses its bolts in streams that fan out from the aim.
class CrowbowBehavior : public PooledGunBehavior {
public:
    float bulletDisableTime = 0;
    // Degrees off the aim. Without any there is one straight stream.
    engine::List<float> bulletStreamAngles;

private:
    Table FindUpgrade() const override;
    engine::Ref<engine::Object> HolderOn(const CharacterGraphics& graphics) const override;
    void Fire(engine::Vec3 aim) override;
};

// Scatters its shot a moment after the trigger is pulled.
class GeneralShootingBehavior : public PooledGunBehavior {
public:
    float bulletDisableTime = 0;
    float delayBeforeShoot = 0.3f;

private:
    Table FindUpgrade() const override;
    engine::Ref<engine::Object> HolderOn(const CharacterGraphics& graphics) const override;
    void Fire(engine::Vec3 aim) override;
    void Scatter(engine::Vec3 aim);
};

// A staff, whose spells also wound everybody near the one they hit.
class BlastingStaffBehavior : public PooledGunBehavior {
public:
    float explosionRadius = 0;

protected:
    template <class Spell>
    void Cast(engine::Ref<BaseEnemyBehavior> target);

private:
    Table FindUpgrade() const override;
    engine::Ref<engine::Object> HolderOn(const CharacterGraphics& graphics) const override;
};

// Calls lightning down on enemies drawn at random from those in range.
class LightningMasterBehavior : public BlastingStaffBehavior {
    void Fire(engine::Vec3 aim) override;
};

// Hurls bolts of fire at the closest enemy.
class StaffBehavior : public BlastingStaffBehavior {
    void Fire(engine::Vec3 aim) override;
};

// Throws a blade at each of a few enemies drawn at random, and throws again once all have come back.
class ShurikenBehavior : public PooledGunBehavior {
    Table FindUpgrade() const override;
    engine::Ref<engine::Object> HolderOn(const CharacterGraphics& graphics) const override;
    bool IsReady() override;
    void Fire(engine::Vec3 aim) override;

    engine::List<engine::Ref<engine::Object>> shurikenObj;
};

}  // namespace Corvex::Combat
