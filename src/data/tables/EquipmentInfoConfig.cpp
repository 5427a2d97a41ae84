/*
 * Makes new items from an equipment row and maps a bonus type to the field that holds it.
 */
#include "data/tables/EquipmentInfoConfig.h"

#include <array>

using namespace engine;

Shared<EquipmentItemData> EquipmentInfData::NewItem() const {
    return Share(EquipmentItemData{.Id = ID, .HP = HP, .Damage = Damage, .Rarity = Rarity});
}

float EquipmentInfData::*EquipmentInfData::BonusColumn(TemplateSystems::TypeBonus type) {
    using Row = EquipmentInfData;
    // The order must follow the numbering of TypeBonus: value 10 picks BonusMaxHP. A value past
    // the last column makes at() throw.
    static constexpr std::array kColumns{
        &Row::BonusDamage,         &Row::BonusAtkRate,          &Row::BonusAtkRange,  &Row::BonusCritChance,
        &Row::BonusCritDamage,     &Row::BonusResourceGenerate, &Row::BonusBulletSpd, &Row::BonusReduceDmgFromMob,
        &Row::BonusReduceCooldown, &Row::BonusGoldFromBattle,   &Row::BonusMaxHP,
    };
    return kColumns.at(static_cast<std::size_t>(type));
}
