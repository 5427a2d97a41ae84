#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "data/BuildingCollectionItem.h"
#include "data/ElementType.h"
#include "data/EquipmentData.h"
#include "data/FeatureKey.h"
#include "data/HeroCardData.h"
#include "data/HeroeType.h"
#include "data/tables/EquipmentInfoConfig.h"
#include "data/tables/HeroCardRarityConfig.h"
#include "data/tables/HerosInfoConfig.h"
#include "data/tables/PriceTables.h"
#include "data/tables/RarityTypeColors.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

struct BuildingConfig;
struct BuildingData;
namespace Corvex {
class SkillDatabase;
}
namespace Ostrel {
struct WaveConfig;
}

using HeroCardList = engine::List<engine::Shared<HeroCardData>>;
using BuildingCardList = engine::List<engine::Shared<BuildingCollectionItem>>;
using EquipmentItemList = engine::List<engine::Shared<EquipmentItemData>>;
using EquipmentInfoList = engine::List<engine::Shared<EquipmentInfData>>;

// The chests and chapter results written during this launch, by chapter.
struct ProgressRewardData {
    std::map<int, std::map<int, bool>> collectedMilestones;
    std::map<int, float> progressValues;
};

namespace TemplateSystems {

// Owns the player's progress and collections, and answers for the tables that price and describe them.
// It loads everything when it wakes. After that its records are the truth: change them, then call the matching save.
// The collections never hold a null record, and every number read from the save is brought into a range that is safe
// to compute with.
class DataManager : public engine::Component {
public:
    static constexpr std::string_view HERO_EQUIPMENT_KEY = "HeroEquipment";
    static constexpr std::string_view BAG_EQUIPMENT_KEY = "BagEquipment";
    static constexpr std::string_view BUILDING_COLLECTION_KEY = "BuildingCollection";
    static constexpr std::string_view HERO_COLLECTION_KEY = "HeroCollection";
    static constexpr std::string_view LEVEL_KEY = "Corvex_Level";
    static constexpr std::string_view WALL_LEVEL_KEY = "WallLevel";
    static constexpr std::string_view GAMEPLAY_SESSIONS_KEY = "GameplaySessions";
    static constexpr std::string_view UNLOCKED_FEATURES_KEY = "UnlockedFeatures";
    static constexpr std::string_view PROGRESS_REWARD_STATE_KEY = "ProgressReward_Level_{0}_Milestone_{1}";
    static constexpr std::string_view PROGRESS_VALUE_KEY = "ProgressReward_Level_{0}_Value";
    static constexpr std::string_view LONGEST_TIME_SURVIVED_VALUE_KEY = "LongestTimeSurvival_Level_{0}_Value";

    // The price of what cannot be bought.
    static constexpr int kNoPrice = 2147483647;
    // How many equal items a merge takes.
    static constexpr int kItemsPerMerge = 3;

    // As last read or written through this class: `*DataManager::COINS`.
    static inline engine::Static<int> COINS;
    static inline engine::Static<int> LEVEL;  // the furthest chapter, from 0
    static inline engine::Static<int> WALL_LEVEL{[] { return 1; }};

    static engine::Ref<DataManager> Instance() { return *instance; }

    // Loading and saving (DataManager.cpp).
    void LoadData();
    void LoadHeroEquipment();
    void LoadBagEquipment();
    // Replaces the cards by new records read from the store.
    HeroCardList& LoadHeroCollection();
    void LoadBuildingCollection();
    void LoadGameplayData();
    // The equipment, the bag and the buildings.
    void SaveData();
    void SaveHeroEquipment();
    void SaveBagEquipment();
    void SaveBuildingCollection();
    void SaveHeroCollection(const HeroCardList& heroCollection);
    void SaveGameplayData();
    void UpdateNoticeEquipment();

    OrderedMap<EquipmentHeroData>& HeroEquipmentData() { return heroEquipmentData; }
    EquipmentItemList& BagEquipmentData() { return bagEquipmentData; }
    HeroCardList& CardsCollectionData() { return cardsCollectionData; }
    BuildingCardList& BuildingCollectionData() { return buildingCollectionData; }
    const engine::List<FeatureKey>& UnlockedFeatures() const { return unlockedFeatures; }

    // Coins and progress (DataManagerProgress.cpp). `level` is a chapter's index.
    static int GetCoins();
    // The amount may be negative, and so may the result.
    static void AddCoins(int amount);
    int GetLevel();
    void SaveLevel(int value);
    int GetWallLevel();
    void SaveWallLevel(int value);
    void SaveProgressValue(int level, float progress);
    // -1 for no result, 0 for half the waves, 0.5 for a win and 1 for a win at full health.
    float GetProgressValue(int level) const;
    void SaveProgressRewardState(int level, int milestoneIndex, bool isCollected);
    bool GetProgressRewardState(int level, int milestoneIndex) const;
    void SaveAllProgressRewardStates(int level, const engine::List<bool>& milestoneStates);
    engine::List<bool> GetAllProgressRewardStates(int level, int milestoneCount) const;
    void SaveLongestTimeSurvival(int level, int totalTimeSur);
    int GetLongestTimeSurvival(int level) const;
    void IncrementGameplaySessions();
    void CheckAndUnlockFeatures();
    bool IsFeatureUnlocked(FeatureKey feature) const;

    // Passed on to the WaveCoinRewardManager, when there is one.
    void CalculateWaveCoinReward(int waveIndex, const Ostrel::WaveConfig& waveConfig);
    int GetEnemyCoinReward(int waveIndex);
    bool IsWaveCompleted(int waveIndex);
    int GetTotalCoinsRewarded(int waveIndex);
    void ResetWaveData(int waveIndex);
    void DebugWaveCoinInfo(int waveIndex);

    // Lookups (DataManagerLookups.cpp). A row that is not there is null.
    engine::Shared<HerosInfoData> GetInfoDataHero(const std::string& idHero) const;
    // The card's hero; null also when its id and its troop type disagree.
    engine::Shared<HerosInfoData> GetInfoDataHero(const HeroCardData& card) const;
    engine::Shared<EquipmentInfData> GetEquipmentInfo(const std::string& id) const;
    engine::Shared<RankUpBonusInfoData> GetRankUpBonusInfoData(TypeRarity type) const;
    engine::Shared<WallUpgradeInfoData> GetWallUpgradeInfo(int level) const;
    // A wave that has no row gets the last one.
    engine::Shared<WaveData> GetWaveData(int wave) const;
    engine::Color GetColor(TypeRarity type) const;
    static int GetStar(TypeRarity type);
    static TypeEquipment GetEquipmentType(const std::string& id);
    static ElementalType GetElementalHero(HeroeType heroeType);
    // A pattern in which {0} stands for the percentage.
    static std::string GetInfoBonusEqupment(TypeBonus typeBonus);
    static std::string GetImageID(const std::string& itemID);
    // The row's family; the tiers of it up to the row's own; those, and the tiers above.
    EquipmentInfoList GetRelatedEquipmentInfDataList(const EquipmentInfData& selectedEquipment) const;
    EquipmentInfoList GetActiveEquipmentInfData(const EquipmentInfData& selectedEquipment) const;
    std::pair<EquipmentInfoList, EquipmentInfoList> GetActiveAndLockedEquipmentInfData(
        const EquipmentInfData& selectedEquipment) const;
    EquipmentInfoList GetRandomRewards(int count) const;

    // Stats and prices (DataManagerFormulas.cpp).
    // The sum of the column "HP", "Attack" or "Defense" up to that talent level.
    int GetTalentBonus(int level, std::string_view type) const;
    int GetHeroHP(const std::string& idHero) const;
    int GetHeroAttack(const std::string& idHero) const;
    // The coins that take an item from `indexlevel` to the next level; 0 past the table.
    int GetPriceInfo(int indexlevel) const;
    // The coins that reach that talent level.
    int GetTalentPrice(int level) const;
    // The copies and the coins that take a card from `level` to the next.
    int GetUpgradeCardHeroCount(int level) const;
    int GetUpgradeCardHeroPrice(int level) const;
    int GetMaxLevelUpgradeCard() const;
    int GetWallUpgradePrice(int level) const;
    int GetCurrentWallHP() const;
    int GetNextWallHP() const;
    int GetWallHPIncrease() const;
    static bool CanAfford(int price);
    // Whether some hero, or the one with these talents, can afford a level of attack or health.
    bool CanUpgradeTalent() const;
    bool CanUpgradeTalent(const TalentData& talents) const;
    bool CanUpgradeWall() const;

    // Collections (DataManagerCollections.cpp). Every change is saved at once.
    engine::Shared<HeroCardData> GetHeroCardCollection(const std::string& Id) const;
    // Adds copies to one to three of the player's cards. Each card returned holds the number of copies added.
    HeroCardList RewardHeroCards();
    void Reward(int star);
    // Adds and returns the heroes whose chapter has been reached.
    HeroCardList UnlockHero();
    void CheatUnlockAllHeroes();

    void AddBuildingsToCollection(const engine::List<engine::Shared<BuildingData>>& buildings);
    void AddBuildingToCollection(const engine::Shared<BuildingData>& buildingData);
    engine::Shared<BuildingData> GetBuildingDataByID(const std::string& buildingID) const;
    engine::Shared<BuildingCollectionItem> GetBuildingCollectionItem(const std::string& buildingID) const;
    void UpdateBuildingLevel(const std::string& buildingID, int newLevel);
    bool IsBuildingUnlocked(const std::string& buildingID) const;
    engine::List<engine::Shared<BuildingData>> GetUnlockedBuildings() const;
    void CheatUnlockAllBuildings();
    BuildingCardList RewardBuildingCards();
    BuildingCardList UnlockBuilding();

    void AddEquipmentIntoBag(const EquipmentInfoList& rewards);
    // The order in which the bag is shown: the best first.
    static EquipmentItemList SortBagEquipmentData(const EquipmentItemList& equipmentItemData);
    bool CanMergeItems() const;
    bool CanMergeItems(const std::string& id) const;

    // The tables, set by content.
    engine::Shared<HerosInfoConfig> herosInfoData;
    engine::Shared<EquipmentInfoConfig> equipmentInfoData;
    engine::Shared<RarityTypeColors> rarityTypeColorsData;
    engine::Shared<RarityTypeColorsHero> rarityTypeColorsHeroData;
    engine::Shared<UpgradeCostInfoConfig> upgradeCostInfoConfigData;
    engine::Shared<RankUpBonusInfoConfig> rankUpBonusInfoConfigData;
    engine::Shared<TalentsInfoConfig> talentsInfoData;
    engine::Shared<HeroCardRarityConfig> rarityHeroCardConfig;
    engine::Shared<HeroCardUpgradeCostConfig> heroCardUpgradeCostConfig;
    engine::Shared<Corvex::SkillDatabase> skillPassiveDatabaseConfig;
    engine::Shared<Corvex::SkillDatabase> skillSpecialDatabaseConfig;
    engine::Shared<Corvex::SkillDatabase> skillHeroDatabaseConfig;
    engine::Shared<WaveDataConfig> waveDataConfig;
    engine::Shared<BuildingConfig> buildingConfig;
    engine::Shared<WallUpgradeConfig> wallUpgradeConfig;

private:
    void Wake() override;
    void GrantNewPlayerGifts();
    void BuildStarterDeck();
    void NoteUnknownRecords() const;
    HeroCardList AddMissingHeroes(int reachedLevel, int quantity);
    void StoreMilestone(int level, int milestoneIndex, bool isCollected);

    static inline engine::Static<engine::Ref<DataManager>> instance;

    OrderedMap<EquipmentHeroData> heroEquipmentData;
    EquipmentItemList bagEquipmentData;
    HeroCardList cardsCollectionData;
    BuildingCardList buildingCollectionData;
    int gameplaySessions = 0;
    engine::List<FeatureKey> unlockedFeatures;  // in the order unlocked
    ProgressRewardData progressRewardData;
};

}  // namespace TemplateSystems
