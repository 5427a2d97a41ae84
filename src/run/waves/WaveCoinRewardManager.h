#pragma once

#include <map>

#include "engine/core/List.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace Ostrel {
struct WaveConfig;
}

// A range that a wave's gold may be drawn from, both ends included, and its chance.
struct CoinGroup {
    int minCoin = 0;
    int maxCoin = 0;
    float probability = 0;
};

// Draws each wave's budget of in-level gold and hands it out, a share for each enemy in the order they die.
// Waves are numbered from 1.
class WaveCoinRewardManager : public engine::Component {
public:
    engine::List<CoinGroup> coinGroups{{55, 70, 0.65f}, {71, 86, 0.30f}, {87, 100, 0.05f}};

    static engine::Ref<WaveCoinRewardManager> Instance() { return *instance; }

    void CalculateWaveCoinReward(int waveNumber, const Ostrel::WaveConfig& wave);
    // The next share. An unknown wave, or one that is paid out, gives 1.
    int GetEnemyCoinReward(int waveNumber);
    bool IsWaveCompleted(int waveNumber) const;
    int GetTotalCoinsRewarded(int waveNumber) const;
    void ResetWaveData(int waveNumber);
    void DebugWaveCoinInfo(int waveNumber) const;

    CoinGroup SelectCoinGroup() const;
    static int CalculateTotalEnemiesInWave(const Ostrel::WaveConfig& wave);
    // Shares below one coin build up until they make one, and the last enemy takes what is left, if anything is.
    static engine::List<float> CalculateEnemyCoins(int totalCoins, int enemyCount);

private:
    struct Budget {
        int totalCoins = 0;
        int enemyCount = 0;
        engine::List<float> payouts;
        int nextPayout = 0;
    };

    void Wake() override;

    static inline engine::Static<engine::Ref<WaveCoinRewardManager>> instance;
    std::map<int, Budget> budgets;
};
