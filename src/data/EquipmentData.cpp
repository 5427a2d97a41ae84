/*
 * Reads the slot and tier codes out of an item's id, and adds the flat values of a hero's items to
 * the hero's own.
 */
#include "data/EquipmentData.h"

#include "data/DataManager.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"

using namespace engine;

namespace {

int TwoDigitsAt(const std::string& id, std::size_t start) {
    // "100002" gives 10 from position 0 and 0 from position 2. The length check also keeps substr
    // from throwing on a short id.
    return id.size() < start + 2 ? 0 : ParseInt(id.substr(start, 2)).value_or(0);
}

}  // namespace

int EquipmentItemData::SlotCode() const {
    return TwoDigitsAt(Id, 0);
}

int EquipmentItemData::TierCode() const {
    return TwoDigitsAt(Id, 2);
}

EquipmentHeroData::Stats EquipmentHeroData::CalculateTotalStats(const std::string& heroId) const {
    Stats total;
    if (const auto hero = TemplateSystems::DataManager::Instance()->GetInfoDataHero(heroId)) {
        total = {hero->HP, hero->Damage};
    }
    for (const auto& [slot, item] : Equipment) {
        if (item) total = {SaturatingAdd(total.hp, item->HP), SaturatingAdd(total.damage, item->Damage)};
    }
    return total;
}
