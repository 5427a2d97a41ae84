#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/Singletons.h"

namespace Corvex {
class FloatingTextController;
struct GameConfig;
class ParticlesController;
class UpgradesController;
}  // namespace Corvex

class AFKCombatController;
struct LevelsDatabase;

// Owns the timed run, which goes on beside every level, and the idle battle that takes its place behind the menu.
// Its start creates the player's statistics, so a scene without it collects no experience.
class GameManagerTest2 : public ManualSingletonMono<GameManagerTest2> {
public:
    engine::Ref<Corvex::UpgradesController> upgradesController;
    engine::Ref<Corvex::ParticlesController> particlesController;
    engine::Ref<Corvex::FloatingTextController> floatingTextController;
    engine::Shared<LevelsDatabase> levelsDatabase;
    // Optional.
    engine::Ref<AFKCombatController> afkCombatController;
    engine::Shared<Corvex::GameConfig> gameConfig;

    static const engine::Shared<Corvex::GameConfig>& GameConfig() { return Instance()->gameConfig; }

    bool IsGamePaused() const { return isGamePaused; }
    // False in a scene without one.
    static bool IsPaused() { return IsInstanceValid() && Instance() && Instance()->isGamePaused; }
    void PauseGame() { SetPaused(true); }
    void ResumeGame() { SetPaused(false); }

    void InitialiseControllers();
    void InitializeGameState() { InitialiseControllers(); }
    void LoadFisrtLevel() { LoadLevel(0); }
    void LoadLevel(int levelIndex);
    void OnMenuSet();
    // The timed run adds nothing to the pause screen.
    void InitUIPause() {}
    void CompleteLevel();
    void FailLevel();

    void Wake() override;
    void OnDestroy() override;

private:
    using Handler = void (GameManagerTest2::*)();

    void Start() override;
    void ForEachScreenEvent(const std::function<void(engine::StaticEvent<>&, Handler)>& visit);
    void SetPaused(bool paused);
    void ShowIdleBattle(bool shown);

    bool isGamePaused = false;
    // The level's owner starts first and opens the first screen. What that raised waits here for this one's start.
    engine::List<Handler> missedEvents;
};
