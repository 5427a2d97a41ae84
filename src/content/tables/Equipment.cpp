/*
 * Builds the equipment table, the tier table and the level prices from two lists, kFamilies and
 * kTiers. AddFamily crosses each family with all the tiers, adding up the tiers' gains as it goes,
 * so 12 families and 11 tiers give 132 rows. The order of kTiers matters: it must run from weakest
 * to strongest, with the highest level cap last.
 */
#include "content/tables/Equipment.h"

#include "data/tables/EquipmentInfoConfig.h"
#include "data/tables/PriceTables.h"

namespace content {
namespace {

using enum TemplateSystems::TypeBonus;
using enum TemplateSystems::TypeRarity;

// Holds the very record that EquipmentTierTable hands out, so the gains listed there and the
// totals in the equipment rows cannot drift apart.
struct Tier {
    RankUpBonusInfoData rankUp;
    // The percentage that the tier unlocks. The starred tiers unlock none.
    float bonus = 0;
};

constexpr Tier kTiers[] = {
    {{Common, /*level cap*/ 5, /*damage*/ 0, /*health*/ 0}},
    {{Rate, 10, 2, 10}, 2.5f},
    {{Epic, 15, 3, 15}, 5},
    {{Epic1, 20, 3, 15}},
    {{Epic2, 25, 4, 20}},
    {{Legenrary, 30, 6, 30}, 7.5f},
    {{Legenrary1, 35, 6, 30}},
    {{Legenrary2, 40, 8, 40}},
    {{Immortal, 45, 10, 50}, 10},
    {{Immortal1, 50, 12, 60}},
    {{Immortal2, 60, 15, 75}},
};

struct Family {
    int slotCode;
    // Ends the ID, where it has two digits. No two families share a number.
    int picture;
    const char* name;
    int damage;
    int health;
    // Its tiers unlock these two in turn. They are the only bonuses that change a stat, so no other is promised.
    TemplateSystems::TypeBonus firstBonus;
    TemplateSystems::TypeBonus secondBonus;
    const char* description;
};

constexpr Family kFamilies[] = {
    {10, 1, "Knight's Sword", 5, 5, BonusDamage, BonusMaxHP, "Notched by a hundred long nights."},
    {10, 2, "Hunter's Bow", 4, 5, BonusDamage, BonusDamage, "Light enough to draw at a gallop."},
    {11, 3, "Ruby Ring", 3, 10, BonusDamage, BonusDamage, "It keeps an ember of the day."},
    {11, 4, "Frost Ring", 2, 15, BonusMaxHP, BonusDamage, "Cold to the touch, even by the fire."},
    {12, 5, "Sun Amulet", 1, 20, BonusMaxHP, BonusMaxHP, "A promise that morning will come."},
    {12, 6, "Fang Necklace", 3, 10, BonusDamage, BonusMaxHP, "Every tooth has a story."},
    {13, 9, "Plate Armor", 0, 35, BonusMaxHP, BonusMaxHP, "Heavy, loud and worth it."},
    {13, 10, "Ranger's Tunic", 1, 25, BonusMaxHP, BonusDamage, "Patched more often than washed."},
    {14, 7, "Knight's Helm", 0, 25, BonusMaxHP, BonusMaxHP, "Keeps the brains where they belong."},
    {14, 8, "Wizard's Hat", 3, 10, BonusDamage, BonusMaxHP, "It hums when the dead are near."},
    {15, 11, "Steel Gauntlet", 2, 15, BonusMaxHP, BonusDamage, "A firm grip on rein and blade."},
    {15, 12, "Leather Glove", 4, 5, BonusDamage, BonusDamage, "Worn soft by the bowstring."},
};

// Each tier is as strong as a piece merged up to it.
void AddFamily(EquipmentInfoConfig& table, const Family& family) {
    // Running totals. The Knight's Sword starts at 5 damage and 5 health, reaches 7 and 15 at the
    // second tier, and ends at 74 and 350.
    int damage = family.damage;
    int health = family.health;
    int bonusCount = 0;
    for (const Tier& tier : kTiers) {
        damage += tier.rankUp.DamageRankUp;
        health += tier.rankUp.HPRankUp;
        EquipmentInfData row{
            .ID = fmt::format("{}{:02}{:02}", family.slotCode, static_cast<int>(tier.rankUp.Rarity), family.picture),
            .Name = family.name,
            .Rarity = tier.rankUp.Rarity,
            .Damage = damage,
            .HP = health,
            .Description = family.description,
        };
        if (tier.bonus > 0) {
            // Counts only tiers with a bonus, so the starred ones between do not upset the turns.
            // The sword gets damage 2.5, health 5, damage 7.5 and health 10. Each row holds its
            // own tier's bonus alone.
            const auto bonus = bonusCount++ % 2 == 0 ? family.firstBonus : family.secondBonus;
            // BonusColumn gives a pointer to a member, which picks the column to fill.
            row.*EquipmentInfData::BonusColumn(bonus) = tier.bonus;
        }
        table.Add(row);
    }
}

}  // namespace

engine::Shared<EquipmentInfoConfig> EquipmentTable() {
    EquipmentInfoConfig table;
    for (const Family& family : kFamilies) AddFamily(table, family);
    return engine::Share(table);
}

engine::Shared<RankUpBonusInfoConfig> EquipmentTierTable() {
    RankUpBonusInfoConfig table;
    for (const Tier& tier : kTiers) table.Add(tier.rankUp);
    return engine::Share(table);
}

engine::Shared<UpgradeCostInfoConfig> EquipmentLevelCostTable() {
    const int highestLevel = std::rbegin(kTiers)->rankUp.UpgradeLvMax;
    UpgradeCostInfoConfig table;
    // There is no row for level 1. Prices run from 40 coins at level 2 to 1200 at level 60.
    for (int level = 2; level <= highestLevel; ++level) table.Add({.Level = level, .Coin = 20 * level});
    return engine::Share(table);
}

}  // namespace content
