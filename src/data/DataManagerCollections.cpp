/*
 * Grants, unlocks and looks up the player's hero and building cards, and fills, sorts and checks
 * the equipment bag. The lists hold shared records, so a card picked out of a filtered list is the
 * collection's own card, and raising its count there is enough. Rewards go through GrantCopies,
 * which changes the cards and returns separate copies that carry only the number added; its caller
 * then saves. Unlocking compares the config tables with the collection by id and with LEVEL, so a
 * second call at the same level adds nothing.
 */
#include <tuple>

#include "base/buildings/BuildingData.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;

namespace TemplateSystems {
namespace {

// This building starts with spare copies, so that a new player can upgrade it.
constexpr std::string_view kFirstUpgradeBuilding = "1";
constexpr int kFirstUpgradeBuildingCopies = 2;
// Given only to heroes that the cheat adds; cards already owned keep their count.
constexpr int kCheatCopies = 10;

// Mostly the first, now and then the second, seldom the third.
int DrawAmount(int usual, int lucky, int rare) {
    // With amounts 1, 2 and 5, a roll of 0.6 gives 1, a roll of 0.8 gives 2 and a roll of 0.97
    // gives 5.
    const float roll = Random::Value();
    return roll <= 0.75f ? usual : roll <= 0.95f ? lucky : rare;
}

// Adds copies to one to three different cards. For each, the result holds `describe(card)` with the number added.
template <class Card, class Describe>
List<Shared<Card>> GrantCopies(const List<Shared<Card>>& eligible, Describe describe) {
    // The cap at the list's size lets the loop below end: with two eligible cards, a draw of 3
    // becomes 2. An empty list gives 0 and grants nothing.
    const int count = std::min(DrawAmount(1, 2, 3), eligible.Count());
    List<Shared<Card>> drawn;
    while (drawn.Count() < count) {
        const Shared<Card> card = Random::Pick(eligible);
        // A card that comes up again is skipped and another pick is made, so the result has
        // exactly `count` entries.
        if (!drawn.Contains(card)) drawn.Add(card);
    }

    List<Shared<Card>> granted;
    for (const Shared<Card>& card : drawn) {
        // The line is a copy, so setting its quantity leaves the player's card alone. Whatever
        // quantity `describe` copied is overwritten by the number drawn.
        Card line = describe(*card);
        line.Quantity = DrawAmount(1, 2, 5);
        // This changes the record that the collection shares. The total stops at the largest int
        // instead of overflowing.
        card->Quantity = SaturatingAdd(card->Quantity, line.Quantity);
        granted.Add(Share(line));
    }
    return granted;
}

// Only the id, level and quantity are set here; isUnlocked keeps the default of its type.
Shared<BuildingCollectionItem> NewBuildingCard(const BuildingData& building, int quantity, int level = 1) {
    return Share(BuildingCollectionItem{.buildingID = building.ID, .Level = level, .Quantity = quantity});
}

// The id is the key for all building lookups, so an entry without one could not be found again.
bool HasId(const Shared<BuildingData>& building) {
    return building && !building->ID.empty();
}

}  // namespace

Shared<HeroCardData> DataManager::GetHeroCardCollection(const std::string& Id) const {
    return cardsCollectionData.Find([&](const auto& card) { return card->Id == Id; });
}

HeroCardList DataManager::RewardHeroCards() {
    // The filter builds a new list but shares the records, so the copies granted below reach
    // cardsCollectionData.
    const HeroCardList eligible =
        cardsCollectionData.Where([](const auto& card) { return card->CardState != CardState::Lock; });
    // Returns before the save, since nothing has changed.
    if (eligible.empty()) {
        LOG_WARNING("No available heroes to reward.");
        return {};
    }
    // Quantity is left for GrantCopies to fill in, and IsNew keeps its default instead of being
    // taken from the card.
    const HeroCardList granted = GrantCopies(eligible, [](const HeroCardData& card) {
        return HeroCardData{card.Id, card.HeroType, card.RarityType, card.Level, card.CardState};
    });
    SaveHeroCollection(cardsCollectionData);
    return granted;
}

void DataManager::Reward(int /*star*/) {
    RewardHeroCards();
}

// Adds to the collection in memory only; the caller has to save.
HeroCardList DataManager::AddMissingHeroes(int reachedLevel, int quantity) {
    HeroCardList added;
    for (const Shared<HerosInfoData>& hero : herosInfoData->Data) {
        // Skips avatars, heroes already owned and those whose chapter lies ahead. A hero with
        // LevelUnlock 3 is passed over at level 2 and added at level 3.
        if (hero->IsAvatar() || GetHeroCardCollection(hero->CardId()) || reachedLevel < hero->LevelUnlock) continue;
        added.Add(Share(HeroCardData{.Id = hero->CardId(),
                                     .HeroType = hero->GetTroopType(),
                                     .Level = 1,
                                     .CardState = CardState::Available,
                                     .Quantity = quantity,
                                     .IsNew = true}));
        // The same record goes into both lists. Adding it at once also means that a later row with
        // the same card id is found by the check above and skipped.
        cardsCollectionData.Add(added.back());
    }
    return added;
}

HeroCardList DataManager::UnlockHero() {
    const HeroCardList unlocked = AddMissingHeroes(*LEVEL, 1);
    // The store is written only when a hero was added.
    if (!unlocked.empty()) SaveHeroCollection(cardsCollectionData);
    return unlocked;
}

void DataManager::CheatUnlockAllHeroes() {
    // No LevelUnlock can exceed the largest int, so the chapter test lets every row through.
    AddMissingHeroes(kMaxInt, kCheatCopies);
    SaveHeroCollection(cardsCollectionData);
    LOG_INFO("All heroes unlocked!");
}

void DataManager::AddBuildingsToCollection(const List<Shared<BuildingData>>& buildings) {
    if (buildings.empty()) return;
    // Null entries and those without an id are dropped. Cards already held are not compared, and a
    // lookup by id returns the first match.
    for (const auto& building : buildings.Where(HasId)) {
        // Building "1" gets 2 copies and the others get 0.
        const int copies = building->ID == kFirstUpgradeBuilding ? kFirstUpgradeBuildingCopies : 0;
        buildingCollectionData.Add(NewBuildingCard(*building, copies));
    }
    // One save after the loop covers all the new cards.
    SaveBuildingCollection();
}

void DataManager::AddBuildingToCollection(const Shared<BuildingData>& buildingData) {
    // An unusable entry changes neither the collection nor the store.
    if (!HasId(buildingData)) return;
    buildingCollectionData.Add(NewBuildingCard(*buildingData, 0));
    SaveBuildingCollection();
}

// Null means either that there is no config or that no building has this id.
Shared<BuildingData> DataManager::GetBuildingDataByID(const std::string& buildingID) const {
    if (!buildingConfig) return nullptr;
    return buildingConfig->Data.Find([&](const auto& building) { return building->ID == buildingID; });
}

Shared<BuildingCollectionItem> DataManager::GetBuildingCollectionItem(const std::string& buildingID) const {
    return buildingCollectionData.Find([&](const auto& card) { return card->buildingID == buildingID; });
}

// An unknown id is ignored without a save. The level is stored as given, with no check against the
// building's level configs.
void DataManager::UpdateBuildingLevel(const std::string& buildingID, int newLevel) {
    const auto card = GetBuildingCollectionItem(buildingID);
    if (!card) return;
    card->Level = newLevel;
    SaveBuildingCollection();
}

bool DataManager::IsBuildingUnlocked(const std::string& buildingID) const {
    const auto card = GetBuildingCollectionItem(buildingID);
    // Owning the card is not enough: its own flag must be set too.
    return card && card->isUnlocked;
}

List<Shared<BuildingData>> DataManager::GetUnlockedBuildings() const {
    List<Shared<BuildingData>> buildings;
    for (const auto& card : buildingCollectionData) {
        const auto building = GetBuildingDataByID(card->buildingID);
        // A card whose id is no longer in the config is left out, so the result never holds null.
        if (card->isUnlocked && building) buildings.Add(building);
    }
    return buildings;
}

void DataManager::CheatUnlockAllBuildings() {
    buildingCollectionData.clear();
    if (!buildingConfig) return;
    for (const auto& building : buildingConfig->Data.Where(HasId)) {
        // The level is the number of level configs, so a building with 5 of them starts at level
        // 5. The old cards were cleared first, so earlier levels and copies do not carry over.
        buildingCollectionData.Add(NewBuildingCard(*building, 0, building->levelConfigs.Count()));
    }
    SaveBuildingCollection();
}

BuildingCardList DataManager::RewardBuildingCards() {
    const BuildingCardList eligible = buildingCollectionData.Where([](const auto& card) { return card->isUnlocked; });
    if (eligible.empty()) {
        LOG_WARNING("No available buildings to reward.");
        return {};
    }
    // The whole card is copied as the line, and GrantCopies then replaces the copied total with
    // the number added.
    const BuildingCardList granted = GrantCopies(eligible, std::identity{});
    SaveBuildingCollection();
    return granted;
}

BuildingCardList DataManager::UnlockBuilding() {
    BuildingCardList unlocked;
    for (const auto& building : buildingConfig->Data) {
        // Skips buildings already held and those whose chapter is still ahead; one whose
        // LevelIndexUnlock equals LEVEL is unlocked.
        if (GetBuildingCollectionItem(building->ID) || building->LevelIndexUnlock > *LEVEL) continue;
        unlocked.Add(NewBuildingCard(*building, 1));
        // Both lists share this record, so a change made through the returned list also changes
        // the collection.
        buildingCollectionData.Add(unlocked.back());
        LOG_INFO("Unlocked new building: {} at level {}", building->ID, *LEVEL);
    }
    if (!unlocked.empty()) {
        SaveBuildingCollection();
        LOG_INFO("Unlocked {} new buildings", unlocked.Count());
    }
    return unlocked;
}

void DataManager::AddEquipmentIntoBag(const EquipmentInfoList& rewards) {
    // Every reward becomes an item of its own, even when ids repeat; equal items are what a merge
    // later counts.
    for (const auto& row : rewards) bagEquipmentData.Add(row->NewItem());
    SaveData();
}

EquipmentItemList DataManager::SortBagEquipmentData(const EquipmentItemList& equipmentItemData) {
    // Works on a new list, so the caller's order stays as it was. Nulls must go before the sort,
    // because the key reads through each pointer.
    EquipmentItemList sorted = equipmentItemData.Where([](const auto& item) { return item != nullptr; });
    // The keys sort upwards, so rarity and level are negated to put the highest first: levels 5
    // and 2 become -5 and -2, and 5 leads. Tier code and slot code rise as they are. Items equal
    // in all four keep their order.
    std::ranges::stable_sort(sorted, {}, [](const Shared<EquipmentItemData>& item) {
        return std::tuple(-static_cast<int>(item->Rarity), item->TierCode(), -item->Level, item->SlotCode());
    });
    return sorted;
}

bool DataManager::CanMergeItems() const {
    // The keys are views of the items' own ids, which is fine because the bag does not change
    // during the scan.
    std::map<std::string_view, int> copies;
    // Stops at the first id to reach three. For a bag of A, B, A, A the count of A hits 3 at the
    // fourth item.
    return std::ranges::any_of(bagEquipmentData,
                               [&](const auto& item) { return ++copies[item->Id] >= kItemsPerMerge; });
}

bool DataManager::CanMergeItems(const std::string& id) const {
    return std::ranges::count_if(bagEquipmentData, [&](const auto& item) { return item->Id == id; }) >= kItemsPerMerge;
}

}  // namespace TemplateSystems
