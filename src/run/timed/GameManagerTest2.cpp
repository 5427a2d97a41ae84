/*
 * Drives the timed run from the screen events: Start sets up the controllers, loading a level
 * begins play, and the menu clears the room and brings back the idle battle. Between Wake and
 * Start an event is only noted, since its handler needs controllers that Start has yet to set up.
 * Start then swaps in the real handlers and replays what was noted. UIManager's own OnStart comes
 * last, when all of this is ready.
 */
#include "run/timed/GameManagerTest2.h"

#include "combat/heroes/PlayerController.h"
#include "combat/heroes/UpgradesController.h"
#include "combat/skills/SkillManager.h"
#include "engine/platform/Analytics.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "framework/screens/UIManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/timed/AFKCombatController.h"
#include "run/timed/ActiveRoom.h"
#include "run/timed/EnvironmentTextureController.h"
#include "run/timed/LevelController.h"

using namespace engine;
using Corvex::PlayerController;
using Corvex::LevelSystem::ActiveRoom;
using UISystems::UIManager;

namespace {

// Every win shows three stars. The finer grade, which depends on health, is saved by
// LevelController::UpdateProgressReward.
constexpr int kWinStars = 3;

}  // namespace

// Wake and Start both walk this one list, so the events that are noted and those that are handled
// stay the same.
void GameManagerTest2::ForEachScreenEvent(const std::function<void(StaticEvent<>&, Handler)>& visit) {
    visit(UIManager::onMenuPauseSet, &GameManagerTest2::InitUIPause);
    visit(UIManager::onPauseGameSet, &GameManagerTest2::PauseGame);
    visit(UIManager::onResumeGame, &GameManagerTest2::ResumeGame);
    visit(UIManager::onMenuSet, &GameManagerTest2::OnMenuSet);
    visit(UIManager::onLoadGame, &GameManagerTest2::LoadFisrtLevel);
}

void GameManagerTest2::Wake() {
    ManualSingletonMono::Wake();
    ForEachScreenEvent([this](StaticEvent<>& event, Handler handler) {
        event.Add(this, [this, handler] { missedEvents.Add(handler); });
    });
}

void GameManagerTest2::Start() {
    ForEachScreenEvent([this](StaticEvent<>& event, Handler handler) {
        // The noting subscription has to go, or the event would go on filling missedEvents.
        event.Remove(this);
        event.Add(this, handler);
    });
    InitialiseControllers();
    // Runs the handlers in the order their events came. The exchange empties the member first, so
    // nothing is replayed twice.
    for (const Handler handler : std::exchange(missedEvents, {})) (this->*handler)();
    UIManager::instance()->OnStart();
}

void GameManagerTest2::OnDestroy() {
    // The base goes first, because the check below asks whether an instance is left after it.
    ManualSingletonMono::OnDestroy();
    // A duplicate that removes itself must leave the real one's run alone.
    if (!IsInstanceValid()) ActiveRoom::CancelSpawningEnemies();
}

void GameManagerTest2::InitialiseControllers() {
    upgradesController->Initialise();
    particlesController->Initialise();
    floatingTextController->Inititalise();

    *LevelController::levelsDatabase = levelsDatabase;
    LevelController::Initialise();
    PlayerController::Instance()->Initialise();
    Corvex::SkillManager::Instance()->Initialize();
    if (const auto ground = Corvex::EnvironmentTextureController::Instance()) ground->Initialize();
}

void GameManagerTest2::LoadLevel(int levelIndex) {
    LevelController::StartGameplay(levelIndex);
    PlayerController::ToggleHealthBar(true);
    ShowIdleBattle(false);
    Analytics::LevelStarted(levelIndex);
}

void GameManagerTest2::OnMenuSet() {
    ActiveRoom::ClearEnemies();
    PlayerController::Instance()->ClearAllCharacters();
    PlayerController::ToggleHealthBar(false);
    ShowIdleBattle(true);
}

void GameManagerTest2::ShowIdleBattle(bool shown) {
    if (afkCombatController) afkCombatController->Owner().SetActive(shown);
}

// Tells only the timer directly. Other code learns of the pause by asking IsPaused or
// IsGamePaused.
void GameManagerTest2::SetPaused(bool paused) {
    isGamePaused = paused;
    UIManager::instance()->UIGameplayCtr->TogglePauseTimer(paused);
}

void GameManagerTest2::CompleteLevel() {
    UIManager::instance()->SetLevelComplete(kWinStars);
    Analytics::LevelCompleted();
}

// A loss starts here and has LevelController pay it out before the screen opens. A win runs the
// other way: LevelController::OnWinLevel calls CompleteLevel and pays afterwards.
void GameManagerTest2::FailLevel() {
    LevelController::OnFailLevel();
    UIManager::instance()->SetGameover();
    Analytics::LevelFailed("reason");
}
