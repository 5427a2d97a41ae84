/*
 * Carries a timed chapter from loading to pay-out, with the chapter's index and data as shared
 * static state. StartGameplay sets the index first, because loading, the area text and the saved
 * results all go by it. A kill comes in through OnEnemyKilled, which has the room check for a win.
 * Win and loss both end in PayOut, which fills the result screen and then saves gold, progress and
 * survival time.
 */
#include "run/timed/LevelController.h"

#include <fmt/format.h>

#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "combat/skills/SkillManager.h"
#include "data/DataManager.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/hud/UILevelComplete.h"
#include "run/timed/ActiveRoom.h"
#include "run/timed/EnvironmentTextureController.h"
#include "run/timed/GameManagerTest2.h"

using namespace engine;
using Corvex::PlayerController;
using Corvex::LevelSystem::ActiveRoom;
using TemplateSystems::DataManager;
using UISystems::UIManager;

namespace {

// This one is a share of the room's progress. The three below are the grades that get saved.
constexpr float kShareForPartialClear = 0.5f;
constexpr float kPartialClear = 0;
constexpr float kFullClear = 0.5f;
constexpr float kPerfectClear = 1;

}  // namespace

void LevelController::Initialise() {
    ActiveRoom::Initialise(Object::Create("[LEVEL]"));
}

std::string LevelController::GetCurrentAreaText() {
    // The index counts from zero, so index 0 reads "Chapter 1".
    return fmt::format("Chapter {}", *currentChapterIndex + 1);
}

void LevelController::StartGameplay(int levelIndex) {
    *currentChapterIndex = levelIndex;
    PlayerController::Instance()->Reload();
    Corvex::SkillManager::Instance()->Reload();
    LoadCurrentLevel();
    // Has to follow the loading, since the length is read from the current chapter's data. A total
    // of 300000 milliseconds gives a timer of 300 seconds.
    UIManager::instance()->UIGameplayCtr->SetupTimer(static_cast<float>(ChapterSeconds()));
}

void LevelController::LoadChapter() {
    *currentChapterData = (*levelsDatabase)->GetLevel(*currentChapterIndex);
    ActiveRoom::Setup();
    ActiveRoom::SetLevelData(*currentChapterData, *currentChapterIndex);
    ActiveRoom::ClearEnemies();
    if (const auto ground = Corvex::EnvironmentTextureController::Instance())
        ground->ChangeTextureByChapter(*currentChapterIndex);
}

void LevelController::StartSpawningEnemies() {
    ActiveRoom::StartSpawningEnemies(CurrentChapterData()->roundDatas);
}

void LevelController::LoadCurrentLevel() {
    LoadChapter();
    StartSpawningEnemies();
}

void LevelController::OnEnemyKilled(BaseEnemyBehavior& enemy) {
    // The list of heroes can hold empty places. The detectors hear of the death before the win
    // check, which may end the level.
    for (const PlayerController::Hero& hero : PlayerController::Instance()->Characters()) {
        if (hero) hero->EnemyDetector()->OnEnemyDied(enemy);
    }
    ActiveRoom::CheckWinCondition(OnWinLevel);
}

// A loss still pays the gold that was collected, but no equipment or cards. With hasComplete false
// it can save a partial clear at best, however far the progress went.
void LevelController::OnFailLevel() {
    ActiveRoom::CancelSpawningEnemies();
    PayOut(*UIManager::instance()->UILevelLose, {}, {}, false);
}

void LevelController::OnWinLevel() {
    GameManagerTest2::Instance()->CompleteLevel();
    DataManager& data = *DataManager::Instance();
    const Equipment equipment = GetLevelRewards();
    const HeroCardList cards = data.RewardHeroCards();
    data.UnlockHero();
    PayOut(*UIManager::instance()->UILevelWin, equipment, cards, true);
    // Moves the saved level only and leaves the current index alone, so the pay-out above is
    // booked on the chapter that was just won.
    OnNextLevel();
}

void LevelController::PayOut(UILevelComplete& screen, const Equipment& equipment, const HeroCardList& cards,
                             bool hasComplete) {
    screen.SetInfo(GetCurrentAreaText(), ChapterSeconds());
    screen.SetupReward(ActiveRoom::GoldCollect(), equipment, cards);
    // Equipment is put into the bag here, while the cards are only handed to the screen.
    if (!equipment.empty()) DataManager::Instance()->AddEquipmentIntoBag(equipment);
    DataManager::AddCoins(ActiveRoom::GoldCollect());
    UpdateProgressReward(ActiveRoom::ProgressPercentage(), hasComplete);
    UpdateLongestSurvival();
}

// A progress of 0.4 saves nothing and 0.7 is graded 0. Full progress in a win is graded 0.5, or 1
// if the player's health is also full.
void LevelController::UpdateProgressReward(float progress, bool hasComplete) {
    if (progress < kShareForPartialClear) return;
    float value = kPartialClear;
    if (progress >= 1 && hasComplete)
        value = PlayerController::StatsManager()->IsFullHealth() ? kPerfectClear : kFullClear;

    DataManager& data = *DataManager::Instance();
    // An equal grade passes too, so a partial clear is written even where the value read back is
    // already 0.
    if (value >= data.GetProgressValue(*currentChapterIndex)) data.SaveProgressValue(*currentChapterIndex, value);
}

void LevelController::UpdateLongestSurvival() {
    const int seconds = UIManager::instance()->UIGameplayCtr->GetSurvivalTimeInt();
    DataManager::Instance()->SaveLongestTimeSurvival(*currentChapterIndex, seconds);
}

LevelController::Equipment LevelController::GetLevelRewards() {
    return GameManager::GetLevelRewards();
}

void LevelController::OnNextLevel() {
    DataManager& data = *DataManager::Instance();
    // With a saved level of 4, winning index 4 saves 5, while replaying index 2 changes nothing.
    // The step is one level, even when the index is further ahead.
    if (*currentChapterIndex >= data.GetLevel()) data.SaveLevel(data.GetLevel() + 1);
}
