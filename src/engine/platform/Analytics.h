#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

// Where the game reports what the player does. The reports go to the log and to no network.
class Analytics {
public:
    // The sink is ready from the end of the first frame, which it announces once.
    static inline StaticEvent<> onInitialised;
    // Raised with each report as it is logged, such as "level_started 3" or "level_failed wave 2".
    static inline StaticEvent<std::string> onReport;

    static bool IsInitialised();
    static void Initialise();

    static void LevelStarted(int levelIndex);
    static void LevelCompleted();
    static void LevelFailed(std::string_view reason);
    static void TutorialStepStarted(int stepId);
    static void TutorialStepCompleted();
    static void MainMenuLoaded();
    static void GameplayStarted();
    static void MenuOpened(std::string_view tabName);
    static void MenuClosed(std::string_view tabName);
};

}  // namespace engine
