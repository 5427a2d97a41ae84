/*
 * Turns each event of the game into one line of text, a name with at most one value, which Report
 * logs and then raises to the listeners. Reports do not wait for Initialise: earlier ones go out
 * all the same.
 */
#include "engine/platform/Analytics.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Static.h"

namespace engine {
namespace {

Static<bool> initialised;

void Report(const std::string& report) {
    LOG_INFO("[Analytics] {}", report);
    Analytics::onReport.Raise(report);
}

}  // namespace

bool Analytics::IsInitialised() {
    return *initialised;
}

void Analytics::Initialise() {
    // The flag is set before the event is raised, so a listener already finds IsInitialised true.
    // Later calls raise nothing, which lets Application::Step call this every frame.
    if (!std::exchange(*initialised, true)) onInitialised.Raise();
}

void Analytics::LevelStarted(int levelIndex) {
    Report(fmt::format("level_started {}", levelIndex));
}

void Analytics::LevelCompleted() {
    Report("level_completed");
}

void Analytics::LevelFailed(std::string_view reason) {
    Report(fmt::format("level_failed {}", reason));
}

void Analytics::TutorialStepStarted(int stepId) {
    Report(fmt::format("tutorial_step_started {}", stepId));
}

void Analytics::TutorialStepCompleted() {
    Report("tutorial_step_completed");
}

void Analytics::MainMenuLoaded() {
    Report("main_menu_loaded");
}

void Analytics::GameplayStarted() {
    Report("gameplay_started");
}

void Analytics::MenuOpened(std::string_view tabName) {
    Report(fmt::format("menu_opened {}", tabName));
}

void Analytics::MenuClosed(std::string_view tabName) {
    Report(fmt::format("menu_closed {}", tabName));
}

}  // namespace engine
