#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/core/StartupError.h"
#include "engine/platform/Application.h"
#include "engine/platform/WindowLoop.h"
#include "engine/store/Store.h"

namespace {

constexpr const char* kGameName = "Duskhold";
constexpr const char* kRefusalTitle = "Duskhold cannot start";
constexpr const char* kStopTitle = "Duskhold has stopped";
constexpr const char* kLogName = "log.txt";

// A player who starts the game from a desktop sees no terminal, so the reason goes where each of them looks: the
// terminal, the log where it can be written, and a message box.
int Stop(const char* title, const std::string& reason, const std::filesystem::path& log, bool logIsOpen) {
    // A terminal that cannot be written to, as on a full disk, must not stop the others from being told.
    std::fputs(fmt::format("{}: {}\n", kGameName, reason).c_str(), stderr);
    if (logIsOpen) {
        engine::Log::Always(reason);
    } else if (!log.empty()) {
        // A copy that is turned away adds its line to the end of the log of the one that runs, and touches no more.
        engine::Log::AppendTo(log, reason);
    }
    engine::ShowMessageBox(title, reason);
    return EXIT_FAILURE;
}

}  // namespace

int main() {
    std::filesystem::path log;
    bool logIsOpen = false;
    try {
        engine::Application application({.seed = std::random_device()()});
        // Where nothing can be shown, the game is turned away before it makes or touches a save folder.
        application.OpenWindow(kGameName);
        const std::filesystem::path saveFolder = engine::UserDataFolder(kGameName);
        log = saveFolder / kLogName;
        engine::Store::Open(saveFolder);
        // The log is for whoever looks into a problem; a player reads nothing of it in the terminal.
        logIsOpen = engine::Log::ToFile(log);
        engine::Log::TraceFatalSignals();
        content::LaunchGame();
        engine::RunInWindow(application, kGameName);
        return EXIT_SUCCESS;
    } catch (const engine::StartupError& error) {
        // The window has gone with the application by now, so the box stands alone.
        return Stop(kRefusalTitle, error.what(), log, logIsOpen);
    } catch (const std::exception& error) {
        return Stop(kStopTitle, fmt::format("The game stopped on an error it could not get past: {}", error.what()),
                    log, logIsOpen);
    }
}
