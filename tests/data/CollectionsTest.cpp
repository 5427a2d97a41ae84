/*
 * Checks how the saved game hands out, unlocks and sorts what a player collects, and that the full
 * tables leave no gaps. Tests that need exact numbers call LoadSmallTables, which swaps in a few
 * hero and building rows; the others load the full tables. The calls then go through data, and
 * their results are read from its lists or straight from Store. Loading a second time within a
 * test reads back what the earlier calls saved.
 */
#include "base/buildings/BuildingData.h"
#include "data/tables/ProgressRewardConfig.h"
#include "engine/core/EnumName.h"
#include "engine/render/Sprite.h"
#include "framework/widgets/ItemInfo.h"
#include "support/SavedGameTest.h"

using namespace engine;
using namespace TemplateSystems;

namespace {

class CollectionsTest : public SavedGameTest {
protected:
    // Table ids are bare numbers, while the cards made from them have two digits: row 1 becomes
    // card 01. A LevelUnlock of -1 marks a hero held from the start, so the deck begins with 01
    // and 02.
    void LoadSmallTables() {
        LoadData([](DataManager& manager) {
            manager.herosInfoData = TableOf<HerosInfoConfig>({{.Id = "0"},
                                                              {.Id = "1", .LevelUnlock = -1},
                                                              {.Id = "2", .LevelUnlock = -1},
                                                              {.Id = "3", .LevelUnlock = 2},
                                                              {.Id = "4", .LevelUnlock = 0},
                                                              {.Id = "5", .LevelUnlock = 3}});
            manager.buildingConfig = TableOf<BuildingConfig>({{.ID = "0"}, {.ID = "2", .LevelIndexUnlock = 2}});
        });
    }
};

TEST_F(CollectionsTest, RewardsGoToUnlockedCardsAtTheirOdds) {
    LoadSmallTables();
    // With 01 locked, 02 is the one card left to draw, so the copies of all draws can be added up
    // in a single total.
    data->GetHeroCardCollection("01")->CardState = CardState::Lock;
    std::map<int, int> timesByCopies;
    int total = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        const HeroCardList reward = data->RewardHeroCards();
        ASSERT_EQ(reward.Count(), 1);
        ASSERT_EQ(reward[0]->Id, "02");
        ++timesByCopies[reward[0]->Quantity];
        total += reward[0]->Quantity;
    }
    // The odds under test are 75, 20 and 5 percent for 1, 2 and 5 copies. The margins are about
    // three and a half standard deviations: for 750 in 1000 the deviation is near 13.7, and 50
    // leaves room for chance.
    EXPECT_NEAR(timesByCopies[1], 750, 50);
    EXPECT_NEAR(timesByCopies[2], 200, 45);
    EXPECT_NEAR(timesByCopies[5], 50, 25);
    // Card 02 starts with no copies, so its quantity matches the total only if no draw was lost on
    // the way to the collection.
    EXPECT_EQ(data->LoadHeroCollection()[1]->Quantity, total);

    data->GetHeroCardCollection("02")->CardState = CardState::Lock;
    EXPECT_TRUE(data->RewardHeroCards().empty());
}

TEST_F(CollectionsTest, HeroesAndBuildingsUnlockOnceTheirChapterIsReached) {
    LoadSmallTables();
    // Level 2 exactly equals the unlock level of hero 3 and of building 2, so both comparisons
    // must accept equality.
    data->SaveLevel(2);
    const HeroCardList unlocked = data->UnlockHero();
    ASSERT_EQ(unlocked.Count(), 2);
    EXPECT_EQ(unlocked[0]->Id, "03");
    EXPECT_EQ(unlocked[1]->HeroType, TroopType::Speed);
    EXPECT_EQ(data->UnlockBuilding().Count(), 1);

    LoadSmallTables();
    const auto card = data->GetHeroCardCollection("03");
    EXPECT_TRUE(card->IsNew && card->Quantity == 1 && card->CardState == CardState::Available);
    EXPECT_TRUE(data->UnlockHero().empty());
    EXPECT_EQ(data->GetUnlockedBuildings().Count(), 2);
}

TEST_F(CollectionsTest, TheBagSortsBestFirstAndMergesInThrees) {
    LoadData();
    const auto item = [](const char* id, TypeRarity rarity, int level) {
        return Share(EquipmentItemData{.Id = id, .Level = level, .Rarity = rarity});
    };
    // Rarity outranks level, as the first item at level 0 shows. Within Common, level 3 comes
    // first, then the slot (11 before 12), and within a slot the higher id. The null in the
    // shuffled input must be dropped.
    const EquipmentItemList best{item("150811", TypeRarity::Immortal, 0), item("100701", TypeRarity::Legenrary2, 9),
                                 item("140007", TypeRarity::Common, 3),   item("110004", TypeRarity::Common, 0),
                                 item("110003", TypeRarity::Common, 0),   item("120005", TypeRarity::Common, 0)};
    EXPECT_EQ(DataManager::SortBagEquipmentData({best[5], best[3], nullptr, best[1], best[4], best[2], best[0]}), best);

    // A new player's bag already holds one 100002, so this makes two and the next makes the three
    // a merge needs. 130010 stays single.
    data->AddEquipmentIntoBag({data->GetEquipmentInfo("100002")});
    EXPECT_FALSE(data->CanMergeItems());
    data->AddEquipmentIntoBag({data->GetEquipmentInfo("100002")});
    EXPECT_TRUE(data->CanMergeItems());
    EXPECT_FALSE(data->CanMergeItems("130010"));
}

TEST_F(CollectionsTest, ALaterChapterReusesTheLastChestsWithMoreCoins) {
    LoadSmallTables();
    // The rows are out of order on purpose of the lookup: level 7 must find the row for 5, the
    // nearest below it, and level 0 has no row to fall back on. Coins rise from the row's 300 to
    // 1300.
    const ProgressRewardConfig chests{{
        Share(LevelRewards{5, {{ClearType::FullClear, 300, {TypeRarity::Rate, TypeRarity::Epic}}}}),
        Share(LevelRewards{1, {{ClearType::FullClear, 100}}}),
    }};
    EXPECT_TRUE(chests.GetRewardInfo(0, ClearType::FullClear).empty());
    const std::string cardsBefore = Store::GetString("HeroCollection");
    // Asking for the reward info is a preview and must leave the saved cards alone;
    // GetRewardsAtProgress is the call that grants them.
    const auto preview = chests.GetRewardInfo(7, ClearType::FullClear);
    ASSERT_EQ(preview.Count(), 3);
    EXPECT_EQ(preview[0].Quantity, 1300);
    EXPECT_EQ(preview[2].ItemType, "Equipment");
    EXPECT_EQ(Store::GetString("HeroCollection"), cardsBefore);

    const auto rewards = chests.GetRewardsAtProgress(7, ClearType::FullClear);
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_EQ(rewards[1].ItemType, "Hero");
    EXPECT_NE(Store::GetString("HeroCollection"), cardsBefore);
}

TEST_F(CollectionsTest, TheShippedTablesHoldAllThatPlayCanReach) {
    LoadData();
    EXPECT_EQ(data->BagEquipmentData().Count(), 2);
    // A new player must be able to pay for the first upgrade of hero 1 with the cards and coins
    // given at the start.
    EXPECT_LE(data->GetUpgradeCardHeroCount(1), data->GetHeroCardCollection("01")->Quantity);
    EXPECT_LE(data->GetUpgradeCardHeroPrice(1), *DataManager::COINS);

    for (const auto& hero : data->herosInfoData->Data.Where([](const auto& row) { return !row->IsAvatar(); })) {
        EXPECT_GT(hero->GetHPLevelUpgrade(0), 0) << hero->Name;
        EXPECT_GT(hero->GetDamageLevelUpgrade(0, 2), hero->GetDamageLevelUpgrade(0, 1)) << hero->Name;
    }
    for (const auto& row : data->equipmentInfoData->Data) {
        EXPECT_EQ(data->GetRelatedEquipmentInfDataList(*row).Count(), 11) << row->ID;
        EXPECT_EQ(row->NewItem()->TierCode(), static_cast<int>(row->Rarity)) << row->ID;
        EXPECT_TRUE(Sprites::Exists("equipments/" + DataManager::GetImageID(row->ID))) << row->ID;
    }
    for (const TypeRarity tier : EnumValues<TypeRarity>()) {
        EXPECT_GT(data->GetColor(tier).a, 0);
        // GetPriceInfo takes the current level and gives 0 past the table, so the last step of
        // each tier is asked for with UpgradeLvMax - 1.
        EXPECT_GT(data->GetPriceInfo(data->GetRankUpBonusInfoData(tier)->UpgradeLvMax - 1), 0);
    }
}

}  // namespace
