/*
 * Finds rows in the config tables and answers a few questions, such as slot, star and element,
 * from rules fixed in the code. Nothing here changes the player's progress. The equipment family
 * methods build on one another: the related rows share a name, the active and locked lists split
 * them by rarity, and the active list feeds the percentage bonuses of hero stats.
 */
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

using namespace engine;

namespace TemplateSystems {

Shared<HerosInfoData> DataManager::GetInfoDataHero(const std::string& idHero) const {
    return herosInfoData->Find(&HerosInfoData::Id, idHero);
}

Shared<HerosInfoData> DataManager::GetInfoDataHero(const HeroCardData& card) const {
    // The hero table is keyed by the type's number written as text, so a type with value 7 looks
    // for the id "7".
    const auto hero = GetInfoDataHero(ToText(static_cast<int>(card.HeroType)));
    // The row found by type must also carry the card's own id, and avatars are refused, so a card
    // whose two fields disagree gets null and not another hero's row.
    return hero && !hero->IsAvatar() && hero->CardId() == card.Id ? hero : nullptr;
}

Shared<EquipmentInfData> DataManager::GetEquipmentInfo(const std::string& id) const {
    return equipmentInfoData->Find(&EquipmentInfData::ID, id);
}

Shared<RankUpBonusInfoData> DataManager::GetRankUpBonusInfoData(TypeRarity type) const {
    return rankUpBonusInfoConfigData->Find(&RankUpBonusInfoData::Rarity, type);
}

Shared<WallUpgradeInfoData> DataManager::GetWallUpgradeInfo(int level) const {
    // Without a table the result is null, as for a missing row, so the wall formulas need only one
    // test for their fallbacks.
    return wallUpgradeConfig ? wallUpgradeConfig->Find(&WallUpgradeInfoData::Level, level) : nullptr;
}

Shared<WaveData> DataManager::GetWaveData(int wave) const {
    const Shared<WaveData> row = waveDataConfig->Find(&WaveData::Wave, wave);
    // The fallback is the last row by position, so the table needs at least one row and its final
    // wave at the end. If it ends at wave 30, wave 45 gets row 30.
    return row ? row : waveDataConfig->Data.back();
}

Color DataManager::GetColor(TypeRarity type) const {
    return rarityTypeColorsData->GetColor(type);
}

int DataManager::GetStar(TypeRarity type) {
    using enum TypeRarity;
    if (type == Epic1 || type == Legenrary1 || type == Immortal1) return 1;
    if (type == Epic2 || type == Legenrary2 || type == Immortal2) return 2;
    // Every rarity without a 1 or 2 step has no star.
    return 0;
}

TypeEquipment DataManager::GetEquipmentType(const std::string& id) {
    using enum TypeEquipment;
    // Each limit is exclusive and the first one above the number wins, so the entries must stay in
    // rising order. 115000 is not below 110000 but is below 120000, which makes it a Ring; 110000
    // itself is a Ring too.
    static constexpr std::pair<int, TypeEquipment> kSlotBelow[] = {
        {110000, SubWeapon}, {120000, Ring}, {130000, Necklace}, {140000, Shirt}, {150000, Hat}, {160000, Gloves},
    };
    // Text that does not parse counts as 0 and so falls under the first limit, SubWeapon.
    const int number = ParseInt(id).value_or(0);
    for (const auto& [limit, slot] : kSlotBelow) {
        if (number < limit) return slot;
    }
    return SubWeapon;
}

ElementalType DataManager::GetElementalHero(HeroeType heroeType) {
    switch (heroeType) {
        case HeroeType::LightningMaster:
            return ElementalType::Electric;
        case HeroeType::FireMage:
        case HeroeType::Berserker:
            return ElementalType::Fire;
        case HeroeType::IceWitch:
            return ElementalType::Ice;
        // Any hero type not listed above is Wind, including one added later without a case here.
        default:
            return ElementalType::Wind;
    }
}

std::string DataManager::GetInfoBonusEqupment(TypeBonus typeBonus) {
    // The position in this array is the numeric value of TypeBonus, so both must keep the same
    // order; a pattern inserted in the middle would shift all the later texts.
    static constexpr std::array kPatterns{
        "Damage +{0}%",           "Attack Speed +{0}%",
        "Attack Range +{0}%",     "Critical Chance +{0}%",
        "Critical Damage +{0}%",  "Resource Gain Per Tap +{0}%",
        "Projectile Speed +{0}%", "Reduce Damage from Mob +{0}%",
        "Reduce Cooldown +{0}%",  "Gold Gain +{0}%",
        "Max HP +{0}%",
    };
    // A negative value turns into a huge unsigned number, so the single upper check covers both
    // ends.
    const auto index = static_cast<std::size_t>(typeBonus);
    return index < kPatterns.size() ? kPatterns[index] : "";
}

std::string DataManager::GetImageID(const std::string& itemID) {
    // Takes the last two characters: "110203" gives "03". The length test comes first because
    // size() is unsigned: 1 - 2 would wrap round and substr would throw.
    return itemID.size() < 2 ? "" : itemID.substr(itemID.size() - 2);
}

EquipmentInfoList DataManager::GetRelatedEquipmentInfDataList(const EquipmentInfData& selectedEquipment) const {
    // Rows belong to one family when their names are equal, so renaming a single tier takes it out
    // of the family.
    return equipmentInfoData->Data.Where([&](const auto& row) { return row->Name == selectedEquipment.Name; });
}

EquipmentInfoList DataManager::GetActiveEquipmentInfData(const EquipmentInfData& selectedEquipment) const {
    return GetActiveAndLockedEquipmentInfData(selectedEquipment).first;
}

std::pair<EquipmentInfoList, EquipmentInfoList> DataManager::GetActiveAndLockedEquipmentInfData(
    const EquipmentInfData& selectedEquipment) const {
    EquipmentInfoList active, locked;
    // The split relies on TypeRarity's values rising with rarity. A row of equal rarity counts as
    // active, so the selected tier is in the first list. Both lists keep the table's order.
    for (const auto& row : GetRelatedEquipmentInfDataList(selectedEquipment)) {
        (row->Rarity <= selectedEquipment.Rarity ? active : locked).Add(row);
    }
    return {active, locked};
}

EquipmentInfoList DataManager::GetRandomRewards(int /*count*/) const {
    constexpr int kRewardCount = 3;
    if (!equipmentInfoData || equipmentInfoData->Data.empty()) {
        LOG_ERROR("null data");
        return {};
    }
    const EquipmentInfoList& rows = equipmentInfoData->Data;
    // The smaller of the two counts keeps the end inside a table with fewer than three rows.
    return EquipmentInfoList(rows.begin(), rows.begin() + std::min(rows.Count(), kRewardCount));
}

}  // namespace TemplateSystems
