/*
 * Fills a save with random but repeatable progress by driving the game's own data manager, without
 * launching the game. One random stream, started from the seed, passes through the writers for
 * progress, rider and collections in turn, so adding, removing or reordering a draw changes
 * everything drawn after it for the same seed. The driver's application must be open throughout,
 * and quitting at the end reopens the save for the launch.
 */
#include "playtest/AdvancedSave.h"

#include "base/buildings/BuildingData.h"
#include "content/scenes/PlayerData.h"
#include "data/DataManager.h"
#include "data/PlayerPrefsManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "playtest/Driver.h"

namespace playtest {
namespace {

using namespace engine;
using TemplateSystems::DataManager;
using UISystems::PlayerPrefsManager;

constexpr int kMostCoins = 20'000;
constexpr int kHighestLevel = 6;
constexpr int kHighestTalent = 20;
constexpr int kMostSpareCards = 40;
constexpr int kKindsOfItem = 8;

void WriteProgress(DataManager& data, RandomStream& dice, ChapterSpan chapters) {
    PlayerPrefsManager::SaveLevel(UISystems::TYPELEVEL::First, 1);
    data.SaveLevel(dice.Range(chapters.earliest, chapters.latest));
    // Each chapter before the current one gets a session and either half or full progress, with
    // even odds.
    for (int chapter = 0; chapter < data.GetLevel(); ++chapter) {
        data.IncrementGameplaySessions();
        data.SaveProgressValue(chapter, dice.Value() < 0.5f ? 0.5f : 1);
    }
    // Range leaves out its upper end, so the + 1 lets the wall reach a level equal to the table's
    // row count.
    data.SaveWallLevel(dice.Range(1, data.wallUpgradeConfig->Data.Count() + 1));
    DataManager::AddCoins(dice.Range(0, kMostCoins));
}

// Strong enough, at times, to win a chapter for a player who does little to help.
void WriteRider(DataManager& data, RandomStream& dice) {
    const auto rider = MakeShared<EquipmentHeroData>();
    rider->Talents.LevelHP = dice.Range(0, kHighestTalent);
    rider->Talents.LevelAttack = dice.Range(0, kHighestTalent);
    const EquipmentInfoList& catalogue = data.equipmentInfoData->Data;
    for (int i = 0; i < kKindsOfItem; ++i) {
        const auto item = catalogue[dice.Range(0, catalogue.Count())]->NewItem();
        // The key is the item's type, so draws of the same type share one entry and the rider may
        // wear fewer than eight items.
        rider->Equipment.Set(std::string(EnumName(DataManager::GetEquipmentType(item->Id))), item);
    }
    data.HeroEquipmentData().Set("0", rider);
}

void WriteCollections(DataManager& data, RandomStream& dice) {
    // Unlocking comes before the raise, so that the newly opened cards get levels and spares too.
    data.UnlockHero();
    data.CheatUnlockAllBuildings();
    const auto raise = [&dice](auto& cards) {
        for (const auto& card : cards) {
            card->Level = dice.Range(1, kHighestLevel);
            card->Quantity = dice.Range(0, kMostSpareCards);
        }
    };
    raise(data.CardsCollectionData());
    raise(data.BuildingCollectionData());

    const EquipmentInfoList& catalogue = data.equipmentInfoData->Data;
    for (int kind = 0; kind < kKindsOfItem; ++kind) {
        const auto item = catalogue[dice.Range(0, catalogue.Count())];
        // The bag gets between one and kItemsPerMerge + 1 copies of the same item, so some kinds
        // can be merged and others cannot.
        data.AddEquipmentIntoBag(EquipmentInfoList(dice.Range(1, DataManager::kItemsPerMerge + 2), item));
    }
    data.SaveHeroCollection(data.CardsCollectionData());
    data.SaveData();
}

}  // namespace

void WriteAdvancedSave(Driver& driver, std::uint64_t seed, ChapterSpan chapters) {
    driver.SkipTutorial();
    RandomStream dice(seed);
    DataManager& data = Object::Create("Save").Add<DataManager>(content::SetTables);
    WriteProgress(data, dice, chapters);
    WriteRider(data, dice);
    WriteCollections(data, dice);
    driver.Quit();
}

}  // namespace playtest
