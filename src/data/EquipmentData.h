#pragma once

#include <string>

#include "data/EquipmentEnums.h"
#include "data/OrderedMap.h"
#include "engine/core/Shared.h"

// A piece of equipment that the player owns.
struct EquipmentItemData {
    // The first two pairs of digits in the id. A malformed id gives 0.
    int SlotCode() const;
    int TierCode() const;

    std::string Id;  // slot code, tier code, picture: "100002"
    int Level = 0;   // shown as Level + 1
    int HP = 0;
    int Damage = 0;
    TemplateSystems::TypeRarity Rarity = TemplateSystems::TypeRarity::Common;
};

// The talent levels that a hero has bought.
struct TalentData {
    int LevelHP = 0;
    int LevelAttack = 0;
    int LevelDefense = 0;
};

// What one hero wears and has learned.
struct EquipmentHeroData {
    struct Stats {
        int hp = 0;
        int damage = 0;
    };

    // The catalogue's values plus the flat values of the items, without talents or percentages.
    Stats CalculateTotalStats(const std::string& heroId) const;
    int GetTotalHP(const std::string& heroId) const { return CalculateTotalStats(heroId).hp; }
    int GetTotalDamage(const std::string& heroId) const { return CalculateTotalStats(heroId).damage; }

    // By the name of the TypeEquipment. A slot that was emptied holds null.
    OrderedMap<EquipmentItemData> Equipment;
    TalentData Talents;
};
