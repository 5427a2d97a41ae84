#pragma once

#include <string>

#include "data/EquipmentData.h"
#include "data/EquipmentEnums.h"
#include "data/tables/Table.h"

// One tier of one kind of equipment. The rows that share a name form a family.
struct EquipmentInfData {
    // A piece of this kind as it is first found.
    engine::Shared<EquipmentItemData> NewItem() const;
    // The percentage that this tier adds, 0 for none.
    float Bonus(TemplateSystems::TypeBonus type) const { return this->*BonusColumn(type); }
    static float EquipmentInfData::*BonusColumn(TemplateSystems::TypeBonus type);

    std::string ID;
    std::string Name;
    TemplateSystems::TypeRarity Rarity = TemplateSystems::TypeRarity::Common;
    int Damage = 0;
    int HP = 0;
    std::string Description;
    // Only BonusDamage and BonusMaxHP change a stat.
    float BonusDamage = 0;
    float BonusAtkRate = 0;
    float BonusAtkRange = 0;
    float BonusCritChance = 0;
    float BonusCritDamage = 0;
    float BonusResourceGenerate = 0;
    float BonusBulletSpd = 0;
    float BonusReduceDmgFromMob = 0;
    float BonusReduceCooldown = 0;
    float BonusGoldFromBattle = 0;
    float BonusMaxHP = 0;
};

struct EquipmentInfoConfig : Table<EquipmentInfData> {};
