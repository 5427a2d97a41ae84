/*
 * Answers what a chapter's chests hold by searching the rows on every call, with nothing cached.
 * Both listings run through ListChest, which finds the chapter's entry, adds the coin line and
 * hands the rarities to a callback. They therefore agree on coins and differ only in the items:
 * one asks the DataManager for hero cards, the other only shows a coloured line per rarity.
 */
#include "data/tables/ProgressRewardConfig.h"

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "framework/widgets/ItemInfo.h"

using namespace engine;
using Brenlo::UI::ItemInfo;
using TemplateSystems::DataManager;

namespace {

constexpr double kExtraCoinsPerChapter = 500;

// A chest's lines: its coins, then whatever `addItems` makes of its list of rarities.
template <class AddItems>
List<ItemInfo> ListChest(const ProgressRewardConfig& config, int levelId, ClearType clearType, AddItems addItems) {
    List<ItemInfo> lines;
    const Shared<LevelRewards> entry = config.GetLevelRewardConfig(levelId);
    if (!entry) return lines;
    for (const ProgressMilestone& milestone : entry->milestones) {
        if (milestone.clearType != clearType) continue;
        if (milestone.coinReward > 0) {
            // The extra coins grow with the distance from the entry used. If the entry for chapter
            // 5 pays 1000, chapter 7 gets 1000 + 2 * 500 = 2000. A milestone without coins gets no
            // extra either.
            lines.Add({.Id = ItemInfo::kCoinId,
                       .ItemType = ItemInfo::kCurrency,
                       .Quantity = milestone.coinReward + (levelId - entry->levelId) * kExtraCoinsPerChapter});
        }
        addItems(milestone, lines);
    }
    return lines;
}

}  // namespace

// Scans all entries, so they may stand in any order; of two with the same chapter the first wins.
// With entries 1, 5 and 10, chapter 7 gets entry 5 and chapter 0 gets null.
Shared<LevelRewards> ProgressRewardConfig::GetLevelRewardConfig(int levelId) const {
    Shared<LevelRewards> nearest;
    for (const Shared<LevelRewards>& entry : levelRewards) {
        if (entry->levelId <= levelId && (!nearest || entry->levelId > nearest->levelId)) nearest = entry;
    }
    return nearest;
}

List<ItemInfo> ProgressRewardConfig::GetRewardsAtProgress(int levelId, ClearType clearType) const {
    return ListChest(*this, levelId, clearType, [](const ProgressMilestone& milestone, List<ItemInfo>& lines) {
        // This must come before the call below, which grants cards just by being made.
        if (milestone.equipments.empty()) return;
        const HeroCardList cards = DataManager::Instance()->RewardHeroCards();
        if (!cards.empty()) lines.Add({.Id = cards.front()->Id, .ItemType = ItemInfo::kHero, .Quantity = 1});
    });
}

List<ItemInfo> ProgressRewardConfig::GetRewardInfo(int levelId, ClearType clearType) const {
    return ListChest(*this, levelId, clearType, [](const ProgressMilestone& milestone, List<ItemInfo>& lines) {
        for (const auto rarity : milestone.equipments) {
            lines.Add({.ItemType = ItemInfo::kEquipment,
                       .Quantity = 1,
                       .ColorRarity = DataManager::Instance()->GetColor(rarity)});
        }
    });
}

std::optional<std::string> ProgressRewardConfig::GetRandomEquipmentIdByRarity(
    TemplateSystems::TypeRarity rarityType) const {
    const EquipmentInfoList rows = DataManager::Instance()->equipmentInfoData->Data.Where(
        [rarityType](const auto& row) { return row->Rarity == rarityType; });
    if (rows.empty()) return std::nullopt;
    return Random::Pick(rows)->ID;
}

bool ProgressRewardConfig::HasRewardAtProgress(int levelId, float progress) const {
    const Shared<LevelRewards> entry = GetLevelRewardConfig(levelId);
    // The match is exact: a progress that lies between two clear types finds no chest.
    return entry && std::ranges::any_of(entry->milestones, [progress](const ProgressMilestone& milestone) {
               return static_cast<float>(milestone.clearType) == progress;
           });
}
