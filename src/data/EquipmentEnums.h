#pragma once

// These numbers and the slot names are saved: add new values at the end only.
namespace TemplateSystems {

// The tier of a piece of equipment. A digit at the end of the name is shown as that many stars.
enum class TypeRarity {
    Common,
    Rate,
    Epic,
    Epic1,
    Epic2,
    Legenrary,
    Legenrary1,
    Legenrary2,
    Immortal,
    Immortal1,
    Immortal2,
};

enum class TypeEquipment { SubWeapon, Ring, Necklace, Hat, Shirt, Gloves };

enum class TypeBonus {
    BonusDamage,
    BonusAtkRate,
    BonusAtkRange,
    BonusCritChance,
    BonusCritDamage,
    BonusResourceGenerate,
    BonusBulletSpd,
    BonusReduceDmgFromMob,
    BonusReduceCooldown,
    BonusGoldFromBattle,
    BonusMaxHP,
};

enum class BonusItemType { Active, Lock };

enum class TypeTalents { Attack, HP, Defense };

}  // namespace TemplateSystems
