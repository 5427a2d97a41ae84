/*
 * Follows the chests of a chapter from tap to payment. The cards are paid as soon as a chest opens
 * and the coins when its popup closes, so the tests look at both sums separately, and again after
 * a relaunch, to find anything paid twice or lost in between. Progress is written into the store
 * before the menu opens.
 */
#include "meta/MenuPagesTest.h"

namespace {

class ChestsTest : public MenuPagesTest {
protected:
    // Adds up the copies of all cards, so a test can see that a chest paid without knowing which
    // cards it gave.
    static int CardCopies() {
        int copies = 0;
        for (const auto& card : Data().CardsCollectionData()) copies += card->Quantity;
        return copies;
    }
};

TEST_F(ChestsTest, AChestPaysOnceAndOnlyWhenItsGradeIsReached) {
    Store::SetFloat("ProgressReward_Level_0_Value", 0.5f);
    OpenMenu();
    const int copiesBefore = CardCopies();

    // Half the progress reaches the silver chest but not the gold one, which answers with its
    // tooltip.
    Go("GoldChest");
    EXPECT_TRUE(game->Find("ChestTooltip/Reward(Clone)#2"));
    EXPECT_FALSE(game->CanTouch("CloseReward"));
    EXPECT_EQ(CardCopies(), copiesBefore);

    game->Tap("SilverChest");
    const int copies = CardCopies();
    EXPECT_GT(copies, copiesBefore);
    Go("SilverChest");
    EXPECT_EQ(Store::GetInt("COINS"), 1000);
    game->Tap("CloseReward");
    // Closing a second time must not pay the 100 coins again.
    Go("CloseReward");
    EXPECT_EQ(Store::GetInt("COINS"), 1100);

    Relaunch();
    Go("SilverChest");
    EXPECT_FALSE(game->CanTouch("CloseReward"));
    EXPECT_EQ(CardCopies(), copies);
    EXPECT_EQ(Data().GetAllProgressRewardStates(0, 3), (engine::List<bool>{false, true, false}));
    EXPECT_EQ(Data().GetProgressValue(0), 0.5f);
}

TEST_F(ChestsTest, AGameThatEndsOverAnOpenChestPaysTheRestAtItsNextLaunch) {
    Store::SetFloat("ProgressReward_Level_0_Value", 0.5f);
    OpenMenu(1);
    // The menu opens at chapter index 1, while the progress was written for index 0.
    game->Tap("PreviousChapter");
    Go("SilverChest");
    const int copies = CardCopies();
    game->Quit();
    // Quitting adds nothing to the save, so this is also what a killed game leaves.
    EXPECT_EQ(Store::GetInt("COINS"), 1000);

    // The first launch pays the 100 coins still owed; the second shows that the debt was cleared
    // with them.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch(1);
        EXPECT_TRUE(game->Sees("1100"));
        EXPECT_EQ(CardCopies(), copies);
        EXPECT_EQ(Data().GetAllProgressRewardStates(0, 3), (engine::List<bool>{false, true, false}));
    }
}

TEST_F(ChestsTest, ADamagedSaveCannotClaimThatALockedChestWasOpen) {
    Store::SetFloat("ProgressReward_Level_0_Value", 0.5f);
    OpenMenu();
    for (const int chest : {2, -2, engine::kMaxInt}) {
        Store::SetInt("ProgressReward_Open", chest);
        Relaunch();
        EXPECT_EQ(Store::GetInt("COINS"), 1000) << chest;
    }
}

TEST_F(ChestsTest, TheTooltipLastsThreeSecondsFromTheLastTap) {
    OpenMenu();
    game->Tap("WoodChest");
    game->Wait(2);
    game->Tap("WoodChest");
    // Four seconds after the first tap but two after the second, so the tooltip is gone by now
    // unless the second tap restarted its time.
    game->Wait(2);
    EXPECT_TRUE(game->Sees("+50"));
    game->Wait(1.1f);
    EXPECT_FALSE(game->Sees("+50"));

    game->Tap("WoodChest");
    Go("TalentsTab");
    Go("MainTab");
    EXPECT_FALSE(game->Sees("+50"));
}

TEST_F(ChestsTest, TheArrowsShowWhereChestsWait) {
    // A saved progress of 0 is enough for the wood chest, whereas chapter 0 has no saved progress
    // and gets no dot.
    Store::SetFloat("ProgressReward_Level_1_Value", 0);
    Store::SetFloat("ProgressReward_Level_3_Value", 1);
    OpenMenu(2);
    EXPECT_TRUE(HasDot("PreviousChapter"));
    // Chapter 3 has full progress but lies beyond the furthest one reached, so its chests do not
    // count.
    EXPECT_FALSE(HasDot("NextChapter"));

    game->Tap("PreviousChapter");
    EXPECT_FALSE(HasDot("PreviousChapter"));
    game->Tap("PreviousChapter");
    EXPECT_TRUE(HasDot("NextChapter"));

    game->Tap("NextChapter");
    Go("WoodChest");
    Go("CloseReward");
    game->Tap("NextChapter");
    EXPECT_FALSE(HasDot("PreviousChapter"));
}

TEST_F(ChestsTest, AWinThatUnlocksAHeroPresentsIt) {
    Play(Waves(1));
    ClearWave();
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanTouch("Continue"); }));
    game->Wait(3);
    Go("Continue");
    EXPECT_TRUE(game->Sees("Scout"));
    Go("CloseNewHero");
    OpenTab("CardsTab");
    EXPECT_TRUE(game->CanTouch("OwnedHeroes/HeroCard(Clone)"));
}

}  // namespace
