#include "data/DataManager.h"

#include <optional>
#include <ranges>

#include "base/buildings/BuildingData.h"
#include "data/PlayerPrefsManager.h"
#include "data/SaveFormat.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/store/Store.h"
#include "framework/widgets/UINoticeManager.h"

using namespace engine;

namespace TemplateSystems {
namespace {

constexpr std::string_view kFirstRewardKey = "FirstReward";
constexpr int kStartingCoins = 100;
constexpr std::array kStartingItems{"100002", "130010"};
// This card starts with a spare copy, so that the tutorial can upgrade it.
constexpr TroopType kFirstUpgradeHero = TroopType::Normal;

// A collection that cannot be written leaves the stored text as it is: that text is the last one written whole, and
// an empty list in its place would cost the player the whole collection at the next launch.
template <class Collection>
void StoreCollection(std::string_view key, std::string_view name, const Collection& collection) {
    try {
        Store::SetString(key, SaveFormat::Write(collection));
    } catch (const SaveFormat::Error& failure) {
        LOG_ERROR("Failed to save {}: {}", name, failure.what());
    }
}

// The collection under a key, or nothing when there is none or it cannot be read at all. A damaged record costs only
// itself: the rest is kept, and the whole text is set aside, since the next save overwrites it.
template <class Collection>
std::optional<Collection> LoadCollection(std::string_view key, std::string_view name) {
    const std::string text = Store::Describe(key).value_or("");
    if (text.empty()) return std::nullopt;
    try {
        SaveFormat::Reading<Collection> reading = SaveFormat::Read<Collection>(text);
        if (!reading.damage.empty()) {
            LOG_ERROR("Failed to load part of the {}: {}", name, fmt::join(reading.damage, "; "));
            Store::KeepAside(key);
            StoreCollection(key, name, reading.collection);
        }
        return std::move(reading.collection);
    } catch (const SaveFormat::Error& failure) {
        LOG_ERROR("Failed to load {}: {}", name, failure.what());
        Store::KeepAside(key);
        return std::nullopt;
    }
}

// A flag of the wrong type still counts as set: a second grant would wipe the coins and the collections.
bool IsNewPlayer() {
    return !Store::HasKey(kFirstRewardKey) || Store::GetInt(kFirstRewardKey, 1) == 0;
}

// The keys that the new player's gifts are written into. A save that holds any of them has had its gifts, whatever
// "FirstReward" now says: giving them again would write this load's empty lists over the saved ones. A save without
// any of them has nothing that the gifts could overwrite, and is given them.
bool HoldsProgress() {
    constexpr std::string_view kGiftKeys[] = {UISystems::PlayerPrefsManager::COINSKEY, DataManager::HERO_EQUIPMENT_KEY,
                                              DataManager::BAG_EQUIPMENT_KEY, DataManager::BUILDING_COLLECTION_KEY};
    return std::ranges::any_of(kGiftKeys, [](std::string_view key) { return Store::HasKey(key); });
}

}  // namespace

void DataManager::Wake() {
    if (*instance) {
        Owner().Destroy();
    } else {
        *instance = this;
        Owner().KeepAcrossScenes();
    }
    LoadData();
}

void DataManager::LoadData() {
    const Store::Transaction wholeLoad;
    if (IsNewPlayer()) {
        if (HoldsProgress()) {
            LOG_ERROR("The saved {} was lost on a save that has had its gifts; they are not given again.",
                      kFirstRewardKey);
            Store::SetInt(kFirstRewardKey, 1);
        } else {
            GrantNewPlayerGifts();
        }
    }
    GetCoins();
    GetWallLevel();
    LoadHeroEquipment();
    LoadBagEquipment();
    LoadHeroCollection();
    LoadBuildingCollection();
    LoadGameplayData();
    NoteUnknownRecords();
}

// A card or building that the tables do not know stays in the collection, unseen, and in the save as it was written,
// so that nothing is lost to a slip in the tables. One line of the log tells of them all, however many there are.
void DataManager::NoteUnknownRecords() const {
    const auto note = [](std::string_view what, const List<std::string>& unknown) {
        constexpr int kNamed = 5;
        if (unknown.empty()) return;
        const auto named = unknown | std::views::take(kNamed);
        LOG_WARNING("{} that the tables do not know, kept but not shown ({}): {}{}", what, unknown.Count(),
                    fmt::join(named, ", "), unknown.Count() > kNamed ? ", ..." : "");
    };
    List<std::string> cards;
    for (const auto& card : cardsCollectionData) {
        if (!GetInfoDataHero(*card))
            cards.Add(fmt::format("{} of hero type {}", card->Id, static_cast<int>(card->HeroType)));
    }
    note("Hero cards", cards);
    if (!buildingConfig) return;
    List<std::string> buildings;
    for (const auto& card : buildingCollectionData) {
        if (!GetBuildingDataByID(card->buildingID)) buildings.Add(card->buildingID);
    }
    note("Building cards", buildings);
}

void DataManager::GrantNewPlayerGifts() {
    Store::SetInt(kFirstRewardKey, 1);
    for (const char* id : kStartingItems) {
        if (const auto row = GetEquipmentInfo(id)) bagEquipmentData.Add(row->NewItem());
    }
    UISystems::PlayerPrefsManager::SaveCoins(kStartingCoins);
    SaveData();
}

void DataManager::LoadHeroEquipment() {
    using Heroes = OrderedMap<EquipmentHeroData>;
    heroEquipmentData = LoadCollection<Heroes>(HERO_EQUIPMENT_KEY, "hero equipment").value_or(Heroes{});
}

void DataManager::LoadBagEquipment() {
    bagEquipmentData =
        LoadCollection<EquipmentItemList>(BAG_EQUIPMENT_KEY, "equipment bag").value_or(EquipmentItemList{});
    UpdateNoticeEquipment();
}

HeroCardList& DataManager::LoadHeroCollection() {
    cardsCollectionData = LoadCollection<HeroCardList>(HERO_COLLECTION_KEY, "hero collection").value_or(HeroCardList{});
    // Without a hero in the deck there would be no soldiers, and no slot to swap one into.
    const auto isInDeck = [this](const auto& card) {
        return card->CardState == CardState::Build && GetInfoDataHero(*card);
    };
    if (std::ranges::none_of(cardsCollectionData, isInDeck)) BuildStarterDeck();
    return cardsCollectionData;
}

void DataManager::BuildStarterDeck() {
    for (const Shared<HerosInfoData>& hero : herosInfoData->Data) {
        if (hero->IsAvatar() || hero->LevelUnlock != HerosInfoData::kInStarterDeck) continue;
        if (const auto owned =
                cardsCollectionData.Find([&](const auto& card) { return GetInfoDataHero(*card) == hero; })) {
            owned->CardState = CardState::Build;
            continue;
        }
        cardsCollectionData.Add(Share(HeroCardData{.Id = hero->CardId(),
                                                   .HeroType = hero->GetTroopType(),
                                                   .Level = 1,
                                                   .CardState = CardState::Build,
                                                   .Quantity = hero->GetTroopType() == kFirstUpgradeHero ? 1 : 0}));
    }
    SaveHeroCollection(cardsCollectionData);
}

void DataManager::LoadBuildingCollection() {
    buildingCollectionData =
        LoadCollection<BuildingCardList>(BUILDING_COLLECTION_KEY, "building collection").value_or(BuildingCardList{});
    if (buildingCollectionData.empty() && buildingConfig) AddBuildingsToCollection(buildingConfig->InitializeData());
}

void DataManager::LoadGameplayData() {
    using Features = List<FeatureKey>;
    gameplaySessions = Store::GetInt(GAMEPLAY_SESSIONS_KEY, 0, 0, kMaxInt);
    unlockedFeatures = LoadCollection<Features>(UNLOCKED_FEATURES_KEY, "unlocked features").value_or(Features{});
}

void DataManager::SaveData() {
    SaveHeroEquipment();
    SaveBagEquipment();
    SaveBuildingCollection();
}

void DataManager::SaveHeroEquipment() {
    StoreCollection(HERO_EQUIPMENT_KEY, "hero equipment", heroEquipmentData);
}

void DataManager::SaveBagEquipment() {
    StoreCollection(BAG_EQUIPMENT_KEY, "equipment bag", bagEquipmentData);
    UpdateNoticeEquipment();
}

void DataManager::SaveBuildingCollection() {
    StoreCollection(BUILDING_COLLECTION_KEY, "building collection", buildingCollectionData);
    Store::Save();
}

void DataManager::SaveHeroCollection(const HeroCardList& heroCollection) {
    StoreCollection(HERO_COLLECTION_KEY, "hero collection", heroCollection);
    Store::Save();
}

void DataManager::SaveGameplayData() {
    Store::SetInt(GAMEPLAY_SESSIONS_KEY, gameplaySessions);
    StoreCollection(UNLOCKED_FEATURES_KEY, "unlocked features", unlockedFeatures);
    Store::Save();
}

void DataManager::UpdateNoticeEquipment() {
    const NoticeStatus status = CanMergeItems() ? NoticeStatus::Red : NoticeStatus::None;
    UINoticeManager<std::string>::Instance()->UpdateInfo(EnumName(NoticeKey::Equipment), status);
}

}  // namespace TemplateSystems
