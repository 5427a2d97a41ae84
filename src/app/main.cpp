#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <random>

#include "content/Game.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WindowLoop.h"
#include "engine/store/Store.h"

namespace {

constexpr const char* kGameName = "Duskhold";
constexpr const char* kLogName = "log.txt";

}  // namespace

int main() {
    try {
        engine::Application application({.seed = std::random_device()()});
        // Where nothing can be shown, the game is turned away before it makes or touches a save folder.
        application.OpenWindow(kGameName);
        const std::filesystem::path saveFolder = engine::UserDataFolder(kGameName);
        engine::Store::Open(saveFolder);
        // The log is for whoever looks into a problem; a player reads nothing of it in the terminal.
        engine::Log::ToFile(saveFolder / kLogName);
        content::LaunchGame();
        engine::RunInWindow(application, kGameName);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kGameName, error.what());
        return EXIT_FAILURE;
    }
}
