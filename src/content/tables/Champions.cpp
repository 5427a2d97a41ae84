/*
 * Builds two databases: the champions, and the weapons they carry. A champion names a weapon type,
 * and that type is also the upgradeType of one table in the second database, so each type used in
 * kChampions needs a table in WeaponUpgrades. GrowingFrom makes such a table from its first stage
 * alone and works out the higher rarities by fixed steps. Both databases are built afresh on each
 * call.
 */
#include "content/tables/Champions.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/Upgrades.h"
#include "content/prefabs/Bullets.h"
#include "content/prefabs/Champions.h"

using namespace engine;
using namespace Corvex;
using Upgrades::BaseWeaponUpgradeStage;

namespace content {
namespace {

// The number of stages that GrowingFrom makes for each weapon. A sixth would carry on by the same
// steps, at 2.75 times the first stage's damage.
constexpr int kRarities = 5;
// What each rarity adds, as a share of the first stage's figure.
constexpr float kDamageStep = 0.35f;
constexpr float kFireRateStep = 0.1f;
// One more bullet for every second rarity, so the five stages add 0, 0, 1, 1 and 2.
constexpr int kRaritiesPerBullet = 2;

// One line of kChampions, from which Champions makes a Character.
struct Champion {
    HeroeType type;
    // The row of the hero table that gives it its attack.
    const char* id;
    // Chooses the upgrade table, and several champions may share one: three carry the Crossbow and
    // two the Bow.
    WeaponType weapon;
    // Set apart from the weapon, so that the same Crossbow can go with no element, with Wind or
    // with Ice.
    ElementType element;
};

// Here the type is unique but the id is not: \"2\", \"4\" and \"5\" each serve two champions, who
// then share a row of the hero table. Anything that must tell champions apart has to go by type.
constexpr Champion kChampions[] = {
    {HeroeType::Main, "0", WeaponType::Crossbow, ElementType::None},
    {HeroeType::LightningMaster, "1", WeaponType::Staff_Lightning, ElementType::Electric},
    {HeroeType::FireMage, "2", WeaponType::Staff_Fire, ElementType::Fire},
    {HeroeType::Ninja, "3", WeaponType::Shuriken, ElementType::Wind},
    {HeroeType::Archer, "4", WeaponType::Crossbow, ElementType::Wind},
    {HeroeType::IceWitch, "5", WeaponType::Staff_Ice, ElementType::Ice},
    {HeroeType::Berserker, "2", WeaponType::Bow, ElementType::Fire},
    {HeroeType::Lancer, "5", WeaponType::Bow, ElementType::Electric},
    {HeroeType::GlacierArcher, "4", WeaponType::Crossbow, ElementType::Ice},
};

// `Table` is the upgrade class to create and must derive from BaseUpgrade, as the result is
// returned as one. `type` is stored separately because one class can serve several weapons:
// LavaLauncherUpgrade is used for all three staffs.
template <class Table>
Shared<Upgrades::BaseUpgrade> GrowingFrom(WeaponType type, const BaseWeaponUpgradeStage& first) {
    const auto table = MakeShared<Table>();
    table->upgradeType = type;
    for (int rarity = 0; rarity < kRarities; ++rarity) {
        // Starts from the first stage each time, not from the one before, so the steps add up
        // evenly and do not compound. The damage factors are 1, 1.35, 1.7, 2.05 and 2.4, which
        // takes the Bow's 0.4 to 0.96.
        BaseWeaponUpgradeStage stage = first;
        stage.factorDamage *= 1 + kDamageStep * static_cast<float>(rarity);
        stage.fireRate *= 1 + kFireRateStep * static_cast<float>(rarity);
        // Whole-number division, so an odd rarity adds no more than the even one below it. Both
        // ends of the range rise alike, which keeps its width: the Bow goes from {3, 3} to {5, 5}.
        stage.bulletsPerShot.firstValue += rarity / kRaritiesPerBullet;
        stage.bulletsPerShot.secondValue += rarity / kRaritiesPerBullet;
        table->upgrades.Add(Share(stage));
    }
    return table;
}

}  // namespace

Shared<CharactersDatabase> Champions() {
    CharactersDatabase database;
    for (const auto& [type, id, weapon, element] : kChampions) {
        // The graphics are looked up by type, so champions who share an id can still look
        // different.
        database.characters.Add(
            MakeShared<Character>(id, type, HeroGraphicsPrefab(type), weapon, element, Character::Rarity::Common));
    }
    return Share(std::move(database));
}

Shared<Upgrades::UpgradesDatabase> WeaponUpgrades() {
    Upgrades::UpgradesDatabase database;
    // One table for each weapon type, described by its Common stage. Fields left out keep the
    // defaults of BaseWeaponUpgradeStage, and the steps then apply to those defaults, as with the
    // Crossbow's factorDamage.
    database.upgrades = {
        GrowingFrom<MinigunUpgrade>(WeaponType::Crossbow, {.weaponPrefab = CrossbowPrefab(),
                                                           .bulletPrefab = BoltPrefab(),
                                                           .rangeRadius = 8,
                                                           .fireRate = 2,
                                                           .spread = 4,
                                                           .bulletSpeed = {13, 15}}),
        GrowingFrom<ShotgunUpgrade>(WeaponType::Bow, {.weaponPrefab = BlunderbussPrefab(),
                                                      .bulletPrefab = PelletPrefab(),
                                                      .factorDamage = 0.4f,
                                                      .rangeRadius = 6,
                                                      .fireRate = 0.8f,
                                                      .spread = 30,
                                                      .bulletsPerShot = {3, 3},
                                                      .bulletSpeed = {10, 14}}),
        GrowingFrom<LavaLauncherUpgrade>(WeaponType::Staff_Lightning, {.weaponPrefab = LightningStaffPrefab(),
                                                                       .bulletPrefab = LightningPrefab(),
                                                                       .factorDamage = 1.5f,
                                                                       .rangeRadius = 8,
                                                                       .fireRate = 0.7f,
                                                                       .bulletsPerShot = {2, 2}}),
        GrowingFrom<TeslaGunUpgrade>(WeaponType::Shuriken, {.weaponPrefab = ShurikenThrowerPrefab(),
                                                            .bulletPrefab = ShurikenPrefab(),
                                                            .rangeRadius = 7,
                                                            .fireRate = 1,
                                                            .bulletsPerShot = {2, 2},
                                                            .bulletSpeed = {9, 11}}),
        GrowingFrom<LavaLauncherUpgrade>(WeaponType::Staff_Fire, {.weaponPrefab = FireStaffPrefab(),
                                                                  .bulletPrefab = FireBoltPrefab(),
                                                                  .rangeRadius = 8,
                                                                  .fireRate = 0.9f,
                                                                  .bulletSpeed = {9, 11}}),
        GrowingFrom<LavaLauncherUpgrade>(WeaponType::Staff_Ice, {.weaponPrefab = IceStaffPrefab(),
                                                                 .bulletPrefab = IceBoltPrefab(),
                                                                 .factorDamage = 0.8f,
                                                                 .rangeRadius = 8,
                                                                 .fireRate = 1.1f,
                                                                 .bulletSpeed = {11, 13}}),
    };
    return Share(std::move(database));
}

}  // namespace content
