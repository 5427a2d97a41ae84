#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <random>

#include "content/Game.h"
#include "engine/platform/Application.h"
#include "engine/platform/WindowLoop.h"

namespace {

constexpr const char* kGameName = "Duskhold";

}  // namespace

int main() {
    try {
        engine::Application application(
            {.seed = std::random_device()(), .saveFolder = engine::UserDataFolder(kGameName)});
        content::LaunchGame();
        engine::RunInWindow(application, kGameName);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", kGameName, error.what());
        return EXIT_FAILURE;
    }
}
