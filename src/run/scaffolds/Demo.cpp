/*
 * Keeps a level number in step with the screens' events. Completing a level raises the number,
 * saves it and pays coins, while the next-level event reads the saved number back. The two ShowUI
 * methods work the other way round and raise the events that the screens answer to.
 */
#include "run/scaffolds/Demo.h"

#include "data/DataManager.h"
#include "data/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UILevelComplete.h"

using namespace engine;
using UISystems::PlayerPrefsManager;
using UISystems::UIManager;

namespace {

constexpr int kCoinsPerLevel = 10;
constexpr int kWinStars = 3;
constexpr int kWinCoins = 10;

}  // namespace

void Demo::Start() {
    UIManager::onLevelCompleteSet.Add(this, &Demo::IncreaseLevelIndex);
    UIManager::onNextLevelButtonPressed.Add(this, &Demo::SpawnLevel);
    UIManager::onRetryButtonPressed.Add(this, &Demo::RetryLevel);
    SpawnLevel();
}

void Demo::SpawnLevel() {
    _currentLevelIndex = PlayerPrefsManager::GetLevel();
    // The index counts from 0 and the log from 1: a saved 4 is logged as 5.
    LOG_INFO("LoadLevel {}", SaturatingAdd(_currentLevelIndex, 1));
}

void Demo::IncreaseLevelIndex(int /*starsCount*/) {
    // Has to come before the payment, which uses the new index: going from 2 to 3 pays 30 coins,
    // and the first level pays 10 instead of 0.
    AdvanceToNextLevel();
    UIManager::AddCoins(SaturatingMultiply(_currentLevelIndex, kCoinsPerLevel));
}

void Demo::AdvanceToNextLevel() {
    _currentLevelIndex = SaturatingAdd(_currentLevelIndex, 1);
    LOG_INFO("AdvanceToNextLevel {}", _currentLevelIndex);
    PlayerPrefsManager::SaveLevel(_currentLevelIndex);
}

void Demo::RetryLevel() {
    LOG_INFO("RetryLevel");
}

void Demo::ShowUIWin() {
    UIManager::setLevelCompleteDelegate.Raise(kWinStars);
    TemplateSystems::DataManager& data = *TemplateSystems::DataManager::Instance();
    const EquipmentInfoList equipment = GameManager::GetLevelRewards();
    const HeroCardList cards = data.RewardHeroCards();
    data.UnlockHero();
    // This only lists the coins on the screen and pays nothing.
    UIManager::instance()->UILevelWin->SetupReward(kWinCoins, equipment, cards);
}

void Demo::ShowUIGameOver() {
    UIManager::setGameoverDelegate.Raise();
}
