/*
 * Keeps a gold budget for each wave number and pays it out kill by kill. CalculateWaveCoinReward
 * must run before a wave's first payout: it draws the total and splits it into a list of shares.
 * GetEnemyCoinReward then walks that list through nextPayout, which IsWaveCompleted compares with
 * the enemy count. A single instance holds the budgets and lives on across scenes.
 */
#include "run/waves/WaveCoinRewardManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "run/waves/LevelConfigSO.h"

using namespace engine;

namespace {

constexpr int kFallbackPayout = 1;

std::string Joined(const List<float>& payouts) {
    return fmt::format("{}", fmt::join(payouts, ", "));
}

}  // namespace

void WaveCoinRewardManager::Wake() {
    // A second copy removes itself and returns before it can replace the instance, so the budgets
    // already held stay in use.
    if (*instance) {
        Owner().Destroy();
        return;
    }
    *instance = this;
    Owner().KeepAcrossScenes();
}

void WaveCoinRewardManager::CalculateWaveCoinReward(int waveNumber, const Ostrel::WaveConfig& wave) {
    const int enemyCount = CalculateTotalEnemiesInWave(wave);
    const CoinGroup band = SelectCoinGroup();
    // The upper end of Range is left out, so the 1 lets maxCoin itself be drawn.
    const int totalCoins = Random::Range(band.minCoin, band.maxCoin + 1);
    // Replaces any earlier budget for this number and so starts its payouts again from the first
    // share.
    const Budget& budget = budgets[waveNumber] = {totalCoins, enemyCount, CalculateEnemyCoins(totalCoins, enemyCount)};
    LOG_INFO("Wave {}: Total enemies: {}, Total coins: {}, Coin per enemy: {}", waveNumber, enemyCount, totalCoins,
             Joined(budget.payouts));
}

int WaveCoinRewardManager::GetEnemyCoinReward(int waveNumber) {
    const auto found = budgets.find(waveNumber);
    if (found == budgets.end()) {
        LOG_WARNING("Wave {} not found in coin calculation", waveNumber);
        return kFallbackPayout;
    }
    Budget& budget = found->second;
    const int index = budget.nextPayout;
    if (!budget.payouts.HasIndex(index)) {
        LOG_WARNING("Enemy index {} out of range for wave {}", index, waveNumber);
        return kFallbackPayout;
    }
    // Shares are kept as fractions and rounded only here, at payout: a share of 1.2 pays 1 coin.
    const int coins = RoundToInt(budget.payouts[index]);
    ++budget.nextPayout;
    LOG_INFO("Enemy {} in wave {} gets {} coins", index, waveNumber, coins);
    return coins;
}

bool WaveCoinRewardManager::IsWaveCompleted(int waveNumber) const {
    const auto found = budgets.find(waveNumber);
    return found != budgets.end() && found->second.nextPayout >= found->second.enemyCount;
}

int WaveCoinRewardManager::GetTotalCoinsRewarded(int waveNumber) const {
    const auto found = budgets.find(waveNumber);
    // Gives the whole budget drawn for the wave, however much of it has been handed out so far.
    return found == budgets.end() ? 0 : found->second.totalCoins;
}

void WaveCoinRewardManager::ResetWaveData(int waveNumber) {
    budgets.erase(waveNumber);
}

void WaveCoinRewardManager::DebugWaveCoinInfo(int waveNumber) const {
    const auto found = budgets.find(waveNumber);
    if (found == budgets.end()) return;
    const Budget& budget = found->second;
    LOG_INFO("Wave {} Info:", waveNumber);
    LOG_INFO("Total Coins: {}", budget.totalCoins);
    LOG_INFO("Total Enemies: {}", budget.enemyCount);
    LOG_INFO("Enemy Coins: {}", Joined(budget.payouts));
    LOG_INFO("Current Enemy Index: {}", budget.nextPayout);
}

CoinGroup WaveCoinRewardManager::SelectCoinGroup() const {
    const float roll = Random::Value();
    float chanceSoFar = 0;
    for (const CoinGroup& band : coinGroups) {
        // The chances are stacked end to end. With the default bands a roll of 0.8 passes 0.65 and
        // stops at 0.95, which picks the 71 to 86 band.
        chanceSoFar += band.probability;
        if (roll <= chanceSoFar) return band;
    }
    // Catches a roll above the sum of the chances. The list must hold at least one band.
    return coinGroups[0];
}

int WaveCoinRewardManager::CalculateTotalEnemiesInWave(const Ostrel::WaveConfig& wave) {
    int total = 0;
    for (const Ostrel::EnemyGroup& group : wave.enemyGroups) total += group.count;
    return total;
}

List<float> WaveCoinRewardManager::CalculateEnemyCoins(int totalCoins, int enemyCount) {
    List<float> payouts;
    if (enemyCount <= 0) return payouts;

    const float total = static_cast<float>(totalCoins);
    const float share = total / static_cast<float>(enemyCount);
    float carry = 0;
    float paid = 0;
    for (int i = 0; i < enemyCount - 1; ++i) {
        // For 3 coins and 4 enemies the share is 0.75. The first enemy gets 0 and carries 0.75,
        // the second gets 1.5, the third gets 0 again, and the last takes the remaining 1.5.
        const float due = share + carry;
        const float payout = due >= 1 ? due : 0;
        carry = due - payout;
        paid += payout;
        payouts.Add(payout);
    }
    if (total > paid) payouts.Add(total - paid);
    return payouts;
}
