#include "data/DataManager.h"

#include <optional>

#include "base/buildings/BuildingData.h"
#include "data/PlayerPrefsManager.h"
#include "data/SaveFormat.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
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

// A collection that cannot be written leaves the stored text as it is.
template <class Collection>
void StoreCollection(std::string_view key, std::string_view name, const Collection& collection) {
    try {
        Store::SetString(key, SaveFormat::Write(collection));
    } catch (const SaveFormat::Error& failure) {
        LOG_ERROR("Failed to save {}: {}", name, failure.what());
    }
}

// What cannot be read is kept under a second key, since the next save overwrites the first.
void KeepAside(std::string_view key, const std::string& text) {
    Store::SetString(fmt::format("{}_unreadable", key), text);
}

// The collection under a key, or nothing when there is none or it cannot be read at all. A damaged record costs only
// itself: the rest is kept, and the whole text is set aside.
template <class Collection>
std::optional<Collection> LoadCollection(std::string_view key, std::string_view name) {
    const std::string text = Store::Describe(key).value_or("");
    if (text.empty()) return std::nullopt;
    try {
        SaveFormat::Reading<Collection> reading = SaveFormat::Read<Collection>(text);
        if (!reading.damage.empty()) {
            LOG_ERROR("Failed to load part of the {}: {}", name, fmt::join(reading.damage, "; "));
            KeepAside(key, text);
            StoreCollection(key, name, reading.collection);
        }
        return std::move(reading.collection);
    } catch (const SaveFormat::Error& failure) {
        LOG_ERROR("Failed to load {}: {}", name, failure.what());
        KeepAside(key, text);
        return std::nullopt;
    }
}

// A flag of the wrong type still counts as set: a second grant would wipe the coins and the collections.
bool IsNewPlayer() {
    return !Store::HasKey(kFirstRewardKey) || Store::GetInt(kFirstRewardKey, 1) == 0;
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
    if (IsNewPlayer()) GrantNewPlayerGifts();
    GetCoins();
    GetWallLevel();
    LoadHeroEquipment();
    LoadBagEquipment();
    LoadHeroCollection();
    LoadBuildingCollection();
    LoadGameplayData();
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
    gameplaySessions = std::max(Store::GetInt(GAMEPLAY_SESSIONS_KEY), 0);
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
