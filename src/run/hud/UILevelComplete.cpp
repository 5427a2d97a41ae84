/*
 * Fills the result screen from the HUD's countdown and the reward lists, turning coins, equipment
 * and cards into lines of a single item list, then picks the screen that follows when the player
 * leaves.
 */
#include "run/hud/UILevelComplete.h"

#include "data/DataManager.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIItemList.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;
using Brenlo::UI::ItemInfo;
using TemplateSystems::DataManager;
using UISystems::UIManager;

void UILevelComplete::SetInfo(const std::string& info, int) {
    _txtChapter->SetText(info);
    _textClearTime->SetText(UIManager::instance()->UIGameplayCtr->GetSurvivalTime());
}

void UILevelComplete::SetupReward(int gold, const Equipment& equipment, const Cards& cards) {
    const DataManager& data = *DataManager::Instance();
    // The coin line comes first and is there even for 0 gold, so the list is never empty.
    List<ItemInfo> lines{
        {.Id = ItemInfo::kCoinId, .ItemType = ItemInfo::kCurrency, .Quantity = static_cast<double>(gold)}};
    for (const auto& item : equipment) {
        // Quantity keeps its default, since each piece of equipment gets a line of its own.
        lines.Add({.Id = item->ID, .ItemType = ItemInfo::kEquipment, .ColorRarity = data.GetColor(item->Rarity)});
    }
    for (const auto& card : cards) {
        lines.Add({.Id = card->Id,
                   .ItemType = ItemInfo::kHero,
                   .Quantity = static_cast<double>(card->Quantity),
                   .ColorRarity = data.GetColor(TemplateSystems::TypeRarity::Common)});
    }
    _itemList->Setup(lines, false);
}

void UILevelComplete::OnHomeClick() {
    const Cards newHeroes = DataManager::Instance()->UnlockHero();
    if (newHeroes.empty()) {
        UIManager::instance()->SetMenu();
    } else {
        // Only the first new hero is presented, however many were unlocked.
        UIManager::instance()->SetRewardHero(newHeroes.front()->Id);
    }
}
