/*
 * Works out hero stats, prices and wall health from the config tables and the player's records,
 * and changes neither. Health and attack share HeroStat, which is told by a StatColumns constant
 * which fields to read. Talent, card and wall prices return kNoPrice when their row is missing,
 * and CanAfford refuses that value, so the CanUpgrade checks turn false past the end of a table.
 */
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using namespace engine;

namespace TemplateSystems {
namespace {

// Used when the current wall level has no row or there is no wall table.
constexpr int kDefaultWallHP = 6000;

// Where each of the things that make up one of a hero's stats is found.
struct StatColumns {
    // Pointers to members, applied with .* to whichever row or item is at hand, let one function
    // serve every stat.
    int HerosInfoData::*base;
    std::string_view talent;
    int TalentData::*talentLevel;
    int EquipmentItemData::*itemValue;
    float EquipmentInfData::*itemPercent;
};

// The talent text must match a name that GetTalentBonus tests for; any other text adds 0.
constexpr StatColumns kHealth{&HerosInfoData::HP, "HP", &TalentData::LevelHP, &EquipmentItemData::HP,
                              &EquipmentInfData::BonusMaxHP};
constexpr StatColumns kAttack{&HerosInfoData::Damage, "Attack", &TalentData::LevelAttack, &EquipmentItemData::Damage,
                              &EquipmentInfData::BonusDamage};

EquipmentItemList WornItems(const EquipmentHeroData& hero) {
    EquipmentItemList items;
    for (const auto& [slot, item] : hero.Equipment) {
        // Empty slots are dropped here, so callers can read through every pointer in the result.
        if (item && !item->Id.empty()) {
            items.Add(item);
        } else {
            LOG_WARNING("Equipment item is null or has an empty ID! Key: {}", slot);
        }
    }
    return items;
}

// The sum over the tiers that the item has reached.
float PercentBonus(const DataManager& data, const EquipmentItemData& item, const StatColumns& stat) {
    float percent = 0;
    // An item whose id has no row still counts with its flat value but adds no percentage.
    if (const auto row = data.GetEquipmentInfo(item.Id)) {
        // The tiers add up: an item that has reached tiers of 5 and 10 percent gets 15.
        for (const auto& tier : data.GetActiveEquipmentInfData(*row)) percent += (*tier).*stat.itemPercent;
    }
    return percent;
}

// Each item's percentage is taken of the whole flat total, and is rounded on its own.
int HeroStat(const DataManager& data, const std::string& heroId, const Shared<EquipmentHeroData>& hero,
             const StatColumns& stat) {
    // The id must belong to a row of the hero table, because the base value is read from it first.
    const int base = (*data.GetInfoDataHero(heroId)).*stat.base;
    // A hero without an equipment record has neither talents nor items to add.
    if (!hero) return base;

    int flat = SaturatingAdd(data.GetTalentBonus(hero->Talents.*stat.talentLevel, stat.talent), base);
    for (const auto& item : WornItems(*hero)) flat = SaturatingAdd(flat, (*item).*stat.itemValue);
    // The flat total must be complete before any percentage is taken. With a base of 100, talents
    // of 20 and items of 80, flat is 200; bonuses of 10 and 5 percent then add 20 and 10, giving
    // 230. Taking them of the running total would give 231 and compound the bonuses.
    int total = flat;
    for (const auto& item : WornItems(*hero)) {
        total = SaturatingAdd(total, RoundToInt(PercentBonus(data, *item, stat) / 100 * static_cast<float>(flat)));
    }
    return total;
}

}  // namespace

int DataManager::GetTalentBonus(int level, std::string_view type) const {
    if (!talentsInfoData) return 0;
    int bonus = 0;
    for (const auto& row : talentsInfoData->Data) {
        // The bonus is cumulative: level 3 takes every row up to and including 3. Higher rows are
        // skipped without ending the loop, so the table need not be sorted.
        if (row->Level > level) continue;
        if (type == "HP") bonus += row->HP;
        if (type == "Attack") bonus += row->Attack;
        if (type == "Defense") bonus += row->Defense;
    }
    return bonus;
}

int DataManager::GetHeroHP(const std::string& idHero) const {
    return HeroStat(*this, idHero, heroEquipmentData.Get(idHero), kHealth);
}

int DataManager::GetHeroAttack(const std::string& idHero) const {
    return HeroStat(*this, idHero, heroEquipmentData.Get(idHero), kAttack);
}

int DataManager::GetPriceInfo(int indexlevel) const {
    // The price stands in the row of the level being reached: an item at level 4 pays the Coin of
    // row 5. The saturating add keeps the largest int from overflowing.
    const auto row = upgradeCostInfoConfigData->Find(&UpgradeCostData::Level, SaturatingAdd(indexlevel, 1));
    return row ? row->Coin : 0;
}

// Here `level` is the level being bought, so callers pass the current one plus 1.
int DataManager::GetTalentPrice(int level) const {
    const auto row = talentsInfoData ? talentsInfoData->Find(&TalentsInfoData::Level, level) : nullptr;
    return row ? row->Gold : kNoPrice;
}

int DataManager::GetUpgradeCardHeroCount(int level) const {
    // Copies come from the row of the current level, while GetUpgradeCardHeroPrice reads the next
    // one: going from 3 to 4 takes Card from row 3 and Coin from row 4.
    const auto row = heroCardUpgradeCostConfig->Find(&HeroCardUpgradeCostData::Level, level);
    return row ? row->Card : kNoPrice;
}

int DataManager::GetUpgradeCardHeroPrice(int level) const {
    const auto row = heroCardUpgradeCostConfig->Find(&HeroCardUpgradeCostData::Level, SaturatingAdd(level, 1));
    return row ? row->Coin : kNoPrice;
}

int DataManager::GetMaxLevelUpgradeCard() const {
    // The row count equals the top level as long as the table has one row per level, starting at
    // 1.
    return heroCardUpgradeCostConfig->Data.Count();
}

int DataManager::GetWallUpgradePrice(int level) const {
    const auto row = GetWallUpgradeInfo(level);
    return row ? row->Gold : kNoPrice;
}

int DataManager::GetCurrentWallHP() const {
    const auto row = GetWallUpgradeInfo(*WALL_LEVEL);
    return row ? row->HP : kDefaultWallHP;
}

int DataManager::GetNextWallHP() const {
    const auto row = GetWallUpgradeInfo(SaturatingAdd(*WALL_LEVEL, 1));
    // At the top level there is no next row, so the current health is returned and
    // GetWallHPIncrease becomes 0.
    return row ? row->HP : GetCurrentWallHP();
}

int DataManager::GetWallHPIncrease() const {
    return GetNextWallHP() - GetCurrentWallHP();
}

// A purse that has saturated is as large as kNoPrice, and still must not buy what has no price.
bool DataManager::CanAfford(int price) {
    return price != kNoPrice && *COINS >= price;
}

bool DataManager::CanUpgradeTalent() const {
    // With no heroes the answer is false.
    return std::ranges::any_of(heroEquipmentData,
                               [this](const auto& entry) { return CanUpgradeTalent(entry.second->Talents); });
}

bool DataManager::CanUpgradeTalent(const TalentData& talents) const {
    // One affordable stat is enough. At the last talent level the next row is missing, so that
    // side is kNoPrice and fails.
    return CanAfford(GetTalentPrice(talents.LevelAttack + 1)) || CanAfford(GetTalentPrice(talents.LevelHP + 1));
}

bool DataManager::CanUpgradeWall() const {
    // The price is read from the current level's row, which may exist even at the top; the health
    // test is what rules out an upgrade with no next level.
    return CanAfford(GetWallUpgradePrice(*WALL_LEVEL)) && GetWallHPIncrease() > 0;
}

}  // namespace TemplateSystems
