/*
 * Keeps the player's coins, levels, chapter progress, survival records and session count, passing
 * them between memory and the saved store. Progress values and milestone states are written to a
 * cache and the store together, and reads try the cache first without filling it from the store.
 * Counting a session unlocks the features that have become due, then saves. The wave coin calls
 * are forwarded to a manager that may be absent, so each has a fallback or does nothing.
 */
#include "data/DataManager.h"
#include "data/Define.h"
#include "data/PlayerPrefsManager.h"
#include "data/SavedLimits.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/store/Store.h"
#include "framework/screens/UIManager.h"
#include "run/waves/WaveCoinRewardManager.h"

using namespace engine;
using UISystems::PlayerPrefsManager;

namespace TemplateSystems {
namespace {

constexpr float kNoProgress = -1;
constexpr float kFullProgress = 1;

}  // namespace

// Never below none: a balance that is missing reads as -1, and the player is never shown a debt.
int DataManager::GetCoins() {
    return *COINS = std::max(PlayerPrefsManager::GetCoins(), 0);
}

// The sum starts from the balance held in COINS, not from the saved one, and then replaces the
// saved one.
void DataManager::AddCoins(int amount) {
    *COINS = SaturatingAdd(*COINS, amount);
    PlayerPrefsManager::SaveCoins(*COINS);
    if (const auto ui = UISystems::UIManager::instance()) ui->UpdateCoins();
}

int DataManager::GetLevel() {
    return *LEVEL = Store::GetInt(LEVEL_KEY, 0, 0, SavedLimits::kMaxLevel);
}

void DataManager::SaveLevel(int value) {
    *LEVEL = value;
    Store::SetInt(LEVEL_KEY, value);
}

int DataManager::GetWallLevel() {
    // Walls start at 1, while GetLevel starts at 0.
    return *WALL_LEVEL = Store::GetInt(WALL_LEVEL_KEY, 1, 1, SavedLimits::kMaxLevel);
}

void DataManager::SaveWallLevel(int value) {
    *WALL_LEVEL = value;
    Store::SetInt(WALL_LEVEL_KEY, value);
}

void DataManager::SaveProgressValue(int level, float progress) {
    progressRewardData.progressValues[level] = progress;
    Store::SetFloat(fmt::format(PROGRESS_VALUE_KEY, level), progress);
    Store::Save();
}

float DataManager::GetProgressValue(int level) const {
    const auto cached = progressRewardData.progressValues.find(level);
    if (cached != progressRewardData.progressValues.end()) return cached->second;
    // -1 marks a level with no progress saved, which keeps it apart from a saved 0. The result is
    // not cached.
    return Store::GetFloat(fmt::format(PROGRESS_VALUE_KEY, level), kNoProgress, kNoProgress, kFullProgress);
}

// Leaves the call to Store::Save to its callers, so that a whole list of milestones costs one call
// rather than one each.
void DataManager::StoreMilestone(int level, int milestoneIndex, bool isCollected) {
    progressRewardData.collectedMilestones[level][milestoneIndex] = isCollected;
    Store::SetInt(fmt::format(PROGRESS_REWARD_STATE_KEY, level, milestoneIndex), isCollected ? 1 : 0);
}

void DataManager::SaveProgressRewardState(int level, int milestoneIndex, bool isCollected) {
    StoreMilestone(level, milestoneIndex, isCollected);
    Store::Save();
}

bool DataManager::GetProgressRewardState(int level, int milestoneIndex) const {
    const auto chapter = progressRewardData.collectedMilestones.find(level);
    // A level can be cached with only some of its milestones, so the index is checked too before
    // the cache answers.
    if (chapter != progressRewardData.collectedMilestones.end() && chapter->second.contains(milestoneIndex)) {
        return chapter->second.at(milestoneIndex);
    }
    return Store::GetInt(fmt::format(PROGRESS_REWARD_STATE_KEY, level, milestoneIndex)) == 1;
}

void DataManager::SaveAllProgressRewardStates(int level, const List<bool>& milestoneStates) {
    for (int i = 0; i < milestoneStates.Count(); ++i) StoreMilestone(level, i, milestoneStates[i]);
    Store::Save();
}

List<bool> DataManager::GetAllProgressRewardStates(int level, int milestoneCount) const {
    List<bool> states;
    for (int i = 0; i < milestoneCount; ++i) states.Add(GetProgressRewardState(level, i));
    return states;
}

void DataManager::SaveLongestTimeSurvival(int level, int totalTimeSur) {
    // Only a longer time is written: with 120 saved, 120 or 90 changes nothing and 121 replaces
    // it.
    if (GetLongestTimeSurvival(level) >= totalTimeSur) return;
    Store::SetInt(fmt::format(LONGEST_TIME_SURVIVED_VALUE_KEY, level), totalTimeSur);
}

int DataManager::GetLongestTimeSurvival(int level) const {
    return Store::GetInt(fmt::format(LONGEST_TIME_SURVIVED_VALUE_KEY, level), 0, 0, kMaxInt);
}

void DataManager::IncrementGameplaySessions() {
    gameplaySessions = SaturatingAdd(gameplaySessions, 1);
    // Runs after the count is raised and before the save: the start that brings the count from 1
    // to 2 already unlocks Equipment, which asks for 2.
    CheckAndUnlockFeatures();
    SaveGameplayData();
}

void DataManager::CheckAndUnlockFeatures() {
    for (const auto& [feature, starts] : Define::FeatureUnlockByTime) {
        // A feature not yet in the list is still picked up at a higher count, and one already
        // there is neither added nor logged again.
        if (gameplaySessions < starts || unlockedFeatures.Contains(feature)) continue;
        unlockedFeatures.Add(feature);
        LOG_INFO("Unlocked feature: {} after {} sessions", EnumName(feature), starts);
    }
}

bool DataManager::IsFeatureUnlocked(FeatureKey feature) const {
    return feature == FeatureKey::DeckBuilder;
}

void DataManager::CalculateWaveCoinReward(int waveIndex, const Ostrel::WaveConfig& waveConfig) {
    if (const auto budget = WaveCoinRewardManager::Instance()) budget->CalculateWaveCoinReward(waveIndex, waveConfig);
}

int DataManager::GetEnemyCoinReward(int waveIndex) {
    const auto budget = WaveCoinRewardManager::Instance();
    // Without a manager an enemy is still worth 1 coin.
    return budget ? budget->GetEnemyCoinReward(waveIndex) : 1;
}

bool DataManager::IsWaveCompleted(int waveIndex) {
    const auto budget = WaveCoinRewardManager::Instance();
    return budget && budget->IsWaveCompleted(waveIndex);
}

int DataManager::GetTotalCoinsRewarded(int waveIndex) {
    const auto budget = WaveCoinRewardManager::Instance();
    return budget ? budget->GetTotalCoinsRewarded(waveIndex) : 0;
}

void DataManager::ResetWaveData(int waveIndex) {
    if (const auto budget = WaveCoinRewardManager::Instance()) budget->ResetWaveData(waveIndex);
}

void DataManager::DebugWaveCoinInfo(int waveIndex) {
    if (const auto budget = WaveCoinRewardManager::Instance()) budget->DebugWaveCoinInfo(waveIndex);
}

}  // namespace TemplateSystems
