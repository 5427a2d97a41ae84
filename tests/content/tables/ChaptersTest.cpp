/*
 * Checks the chapter tables against the rules of the run. MeanPay works out the coins a wave
 * yields on average, and this is compared with the silver promised for that wave. A second test
 * keeps the multiplication gates of each chapter apart.
 */
#include "content/tables/Chapters.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/tables/PriceTables.h"
#include "engine/core/Math.h"
#include "run/waves/LevelConfigSO.h"
#include "run/waves/WaveCoinRewardManager.h"
#include "support/SavedGameTest.h"

using namespace engine;

namespace {

using ChaptersTest = SavedGameTest;

// Each zombie's share is rounded, so the size of a wave can move what it pays by a third either way.
float MeanPay(const WaveCoinRewardManager& purse, int zombies) {
    float mean = 0;
    for (const CoinGroup& band : purse.coinGroups) {
        // Each budget in the band is equally likely, and both ends count: a probability of 0.5
        // over 10 to 14 coins gives 0.1 to each of five budgets.
        const float chance = band.probability / static_cast<float>(band.maxCoin - band.minCoin + 1);
        for (int budget = band.minCoin; budget <= band.maxCoin; ++budget) {
            for (const float share : purse.CalculateEnemyCoins(budget, zombies)) mean += chance * Round(share);
        }
    }
    return mean;
}

TEST_F(ChaptersTest, EveryWavePaysAboutWhatTheFightButtonPromises) {
    LoadData();
    const auto& purse = Object::Create("Purse").Add<WaveCoinRewardManager>();
    const Shared<Ostrel::LevelConfigSO> chapters = content::Chapters();
    for (int chapter = 0; chapter < chapters->levels.Count(); ++chapter) {
        const List<Ostrel::WaveConfig>& waves = chapters->levels[chapter].waves;
        for (int wave = 0; wave < waves.Count(); ++wave) {
            const int zombies = purse.CalculateTotalEnemiesInWave(waves[wave]);
            // The promise depends on the wave's number alone, counted from 1, so the same wave has
            // to pay alike in every chapter.
            const int promised = TemplateSystems::DataManager::Instance()->GetWaveData(wave + 1)->SilverReward;
            // A promise of 100 allows a mean from 85 to 115.
            EXPECT_NEAR(MeanPay(purse, zombies), promised, 0.15 * promised)
                << fmt::format("chapter {}, wave {}: {} zombies", chapter + 1, wave + 1, zombies);
        }
    }
}

TEST_F(ChaptersTest, NoTwoGatesAreCloseEnoughToFeedEachOther) {
    const Shared<Ostrel::LevelConfigSO> chapters = content::Chapters();
    for (const Ostrel::LevelConfig& chapter : chapters->levels) {
        const auto& gates = chapter.multiplicationGateDatas;
        // Positions 4 and 6 pass, 4 and 5 do not. The difference is signed, so gates listed out of
        // order fail as well.
        for (int i = 1; i < gates.Count(); ++i) EXPECT_GE(gates[i].indexPositon - gates[i - 1].indexPositon, 2);
    }
}

}  // namespace
