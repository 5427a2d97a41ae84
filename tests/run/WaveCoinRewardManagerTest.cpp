/*
 * Checks how a wave's coin budget is drawn and dealt out to its enemies. Draw fixes the budget for
 * wave 1, after which each GetEnemyCoinReward call pays the next enemy in turn.
 */
#include "run/waves/WaveCoinRewardManager.h"

#include "run/waves/LevelConfigSO.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class WaveCoinRewardManagerTest : public EngineTest {
protected:
    void Draw(int enemies) { coins.CalculateWaveCoinReward(1, {.enemyGroups = {{.count = enemies}}}); }

    WaveCoinRewardManager& coins = Object::Create("Coins").Add<WaveCoinRewardManager>();
};

TEST_F(WaveCoinRewardManagerTest, SharesTheBudgetOutInWholeCoins) {
    struct Case {
        int budget;
        std::vector<int> payouts;
    };
    // For 3 coins among 5, the running sum goes 0.6, 1.2, 0.8, 1.4 and pays its whole part each
    // time: 0, 1, 0, 1. The last enemy gets the 1 that is left.
    const Case cases[] = {
        {60, {8, 8, 8, 8, 8, 8, 8, 8}},  // 7.5 rounds up to the even number
        {10, {2, 2, 2, 2}},              // and 2.5 down to it
        {3, {0, 1, 0, 1, 1}},            // shares of 0.6 build up, and the last takes the rest
        {7, {7}},
    };
    for (const Case& each : cases) {
        // A single band whose ends are equal takes the chance out of the draw.
        coins.coinGroups = {{each.budget, each.budget, 1}};
        Draw(static_cast<int>(each.payouts.size()));
        for (const int payout : each.payouts) {
            EXPECT_FALSE(coins.IsWaveCompleted(1));
            EXPECT_EQ(coins.GetEnemyCoinReward(1), payout) << each.budget;
        }
        EXPECT_TRUE(coins.IsWaveCompleted(1));
    }
}

TEST_F(WaveCoinRewardManagerTest, AWaveWithNothingToHandOutPaysOneCoin) {
    Draw(0);
    EXPECT_EQ(coins.GetEnemyCoinReward(1), 1);
    EXPECT_TRUE(log.Has("Enemy index 0 out of range for wave 1"));

    coins.ResetWaveData(1);
    EXPECT_EQ(coins.GetEnemyCoinReward(1), 1);
    // The fallback coin is paid without being counted in the total.
    EXPECT_EQ(coins.GetTotalCoinsRewarded(1), 0);
    EXPECT_TRUE(log.Has("Wave 1 not found in coin calculation"));
}

TEST_F(WaveCoinRewardManagerTest, BudgetsFollowTheBandsChances) {
    std::vector<int> budgets;
    for (int i = 0; i < 4000; ++i) {
        Draw(1);
        budgets.push_back(coins.GetTotalCoinsRewarded(1));
    }
    EXPECT_EQ(std::ranges::min(budgets), 55);
    EXPECT_EQ(std::ranges::max(budgets), 100);
    // The expected counts are 65% and 5% of 4000 draws. Their standard deviations are about 30 and
    // 14, so both tolerances allow some four of them.
    EXPECT_NEAR(std::ranges::count_if(budgets, [](int budget) { return budget <= 70; }), 2600, 120);
    EXPECT_NEAR(std::ranges::count_if(budgets, [](int budget) { return budget >= 87; }), 200, 60);
}

}  // namespace
