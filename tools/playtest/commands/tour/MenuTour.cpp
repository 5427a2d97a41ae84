/*
 * Walks a well-off save through the menu and takes a picture of its pages and popups. TourMenu
 * prepares the save, launches once and hands the running game to ShowMainPage, ShowCards and
 * ShowEquipment in turn. Each closes the popups it opens, since the next one starts by pressing a
 * tab.
 */
#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/store/Store.h"
#include "playtest/Driver.h"
#include "playtest/commands/tour/Tour.h"

namespace playtest {
namespace {

using TemplateSystems::DataManager;

constexpr int kChapter = 6;
// Long enough for the idle battle's zombies to walk into view.
constexpr float kIdleSeconds = 3;

void ShowMainPage(Tour& tour) {
    tour.Snap("main");
    tour.Visit("Settings", "settings");
    tour.Press("CloseSettings");
    tour.Visit("PreviousChapter", "chests_earned");
    tour.Press("PreviousChapter");
    tour.Visit("WoodChest", "chest_reward");
    tour.Visit("CloseReward", "chest_opened");
    // Two steps forward undo the two steps back above: from chapter 6 by way of 5 to 4, and back
    // to 6 for the golden chest.
    tour.Press("NextChapter");
    tour.Press("NextChapter");
    tour.Glimpse("GoldChest", "chest_preview");
}

void ShowCards(Tour& tour) {
    tour.Visit("CardsTab", "cards");
    tour.Visit("DeckSlot1", "hero_popup");
    tour.Press("HeroPopupClose");
    tour.Visit("OwnedHeroes/HeroCard(Clone)#1", "card_selected");
    tour.Visit("PickCard", "card_swap");
    tour.Press("CancelSwap");
    tour.Visit("BuildingCardsTab", "building_cards");
    tour.Visit("OwnedBuildings/BuildingCard(Clone)#2", "building_popup");
    tour.Press("BuildingPopupClose");
}

void ShowEquipment(Tour& tour) {
    tour.Press("EquipmentTab");
    tour.Visit("BagItem(Clone)#1", "item_popup");
    tour.Visit("EquipItem", "equipment");
    tour.Visit("OpenMerge", "merge_empty");
    // Puts in as many items as the game's own constant asks for, so the merge is ready whatever
    // that count is.
    for (int item = 0; item < DataManager::kItemsPerMerge; ++item) tour.Press("MergeItem(Clone)#1");
    tour.Snap("merge_ready");
    tour.Visit("Merge", "merge_done");
    tour.Press("MergeDone");
    tour.Press("MergeBack");
}

}  // namespace

void TourMenu(Tour& tour) {
    tour.PrepareVeteran(kChapter);
    // Clears the recorded progress of the chapter the menu opens on. It has to come after
    // PrepareVeteran, which writes the save, and before the game is launched on it.
    engine::Store::DeleteKey(fmt::format(DataManager::PROGRESS_VALUE_KEY, kChapter));
    tour.Launch();
    tour.driver.Wait(kIdleSeconds);
    ShowMainPage(tour);
    ShowCards(tour);
    ShowEquipment(tour);
    tour.Visit("TalentsTab", "talents");
    tour.Glimpse("SoonTab", "soon");
}

}  // namespace playtest
