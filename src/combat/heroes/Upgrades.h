#pragma once

#include "combat/heroes/WeaponType.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"
#include "framework/Duo.h"

// The tables that give a weapon its figures at each upgrade level.
namespace Corvex::Upgrades {

struct BaseUpgradeStage {};

class IUpgrade {
public:
    using Stages = engine::List<engine::Shared<BaseUpgradeStage>>;

    virtual ~IUpgrade() = default;

    virtual WeaponType UpgradeType() const = 0;
    virtual Stages Upgrades() const = 0;
    // Called when the table is registered.
    virtual void Initialise() = 0;
    virtual void UpgradeStage() = 0;
};

// The table of one type of weapon, whatever its stages hold.
class BaseUpgrade : public IUpgrade {
public:
    WeaponType upgradeType = WeaponType::Crossbow;

    WeaponType UpgradeType() const override { return upgradeType; }
    int UpgradesCount() const { return Upgrades().Count(); }
};

template <class Stage>
class Upgrade : public BaseUpgrade {
public:
    // One for each level, from 0.
    engine::List<engine::Shared<Stage>> upgrades;

    Stages Upgrades() const override { return Stages(upgrades.begin(), upgrades.end()); }
    void UpgradeStage() override {}

    // A level that has no stage gets the last one.
    const Stage& GetCurrentStage(int level) const {
        if (upgrades.HasIndex(level)) return *upgrades[level];
        LOG_INFO("[Perks]: Perk level is out of range!");
        return *upgrades.back();
    }
};

struct BaseWeaponUpgradeStage : BaseUpgradeStage {
    engine::Prefab weaponPrefab{};
    engine::Prefab bulletPrefab{};
    // Multiplies the hero's attack.
    float factorDamage = 1;
    float rangeRadius = 0;
    // Shots a second.
    float fireRate = 0;
    // In degrees.
    float spread = 0;
    // Drawn once for each level, not for each shot.
    DuoInt bulletsPerShot{1, 1};
    DuoFloat bulletSpeed{};

    const engine::Prefab& WeaponPrefab() const { return weaponPrefab; }
    const engine::Prefab& BulletPrefab() const { return bulletPrefab; }
    float FactorDamage() const { return factorDamage; }
    float RangeRadius() const { return rangeRadius; }
    float FireRate() const { return fireRate; }
    float Spread() const { return spread; }
    DuoInt BulletsPerShot() const { return bulletsPerShot; }
    DuoFloat BulletSpeed() const { return bulletSpeed; }
};

class BaseWeaponUpgrade : public Upgrade<BaseWeaponUpgradeStage> {
public:
    void Initialise() override {}
};

struct UpgradesDatabase {
    engine::List<engine::Shared<BaseUpgrade>> upgrades;

    const engine::List<engine::Shared<BaseUpgrade>>& Upgrades() const { return upgrades; }
};

}  // namespace Corvex::Upgrades

namespace Corvex {

// Each kind of weapon accepts only a table of its own class.
class MinigunUpgrade : public Upgrades::BaseWeaponUpgrade {};
class ShotgunUpgrade : public Upgrades::BaseWeaponUpgrade {};
class LavaLauncherUpgrade : public Upgrades::BaseWeaponUpgrade {};
class TeslaGunUpgrade : public Upgrades::BaseWeaponUpgrade {};

struct ExampleUpgradeStage : Upgrades::BaseUpgradeStage {
    float value = 0;

    float Value() const { return value; }
};

// The smallest table there can be, to copy when a new one is needed.
class ExampleUpgrade : public Upgrades::Upgrade<ExampleUpgradeStage> {
public:
    using Stage = ExampleUpgradeStage;

    void Initialise() override {}
};

}  // namespace Corvex
