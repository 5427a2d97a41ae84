#include "engine/platform/WindowLoop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/StartupError.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Window.h"
#include "engine/store/SaveFile.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBackgroundPollRate = 10;
constexpr int kRateHeadroom = 2;

// Holds the loop to a frame rate, and measures its frames.
class FramePacer {
public:
    // Waits until the next frame is due, and gives the seconds since the last one.
    float NextFrame(int framesPerSecond) {
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point previous = std::exchange(last, Clock::now());
        return std::chrono::duration<float>(last - previous).count();
    }

private:
    Clock::time_point due = Clock::now();
    Clock::time_point last = due;
};

// Where the display sets the pace, a timer at the same rate would drift against it and drop a frame now and then. The
// timer then runs a little fast, and only holds back a driver that does not wait for the display.
int PacedRate() {
    const int target = Screen::TargetFrameRate();
    const bool displaySetsPace = std::abs(target - Screen::RefreshRate()) <= 1;
    return displaySetsPace ? target + kRateHeadroom : target;
}

void SyncScreen(Window& window) {
    if (const Vec2 size = window.DrawableSize(); size != Screen::Size()) Screen::SetSize(size);
    window.KeepDisplayAwake(Screen::KeepsAwake());
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& gameName) {
    errno = 0;
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", gameName.c_str()), SDL_free);
    if (path) return path.get();
    const int failure = errno;
    // Where the folder would have been, as the system's rule has it.
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    const std::filesystem::path intended = dataHome && *dataHome ? std::filesystem::path(dataHome) / gameName
                                           : home ? std::filesystem::path(home) / ".local/share" / gameName
                                                  : std::filesystem::path(gameName);
    throw SaveFile::RefusalOfFolder(intended, failure, SDL_GetError());
}

void ShowMessageBox(const std::string& title, const std::string& message) {
    // The box breaks its text only where the text does.
    constexpr std::size_t kLineLength = 72;
    std::string text;
    std::size_t lineStart = 0;
    for (std::size_t word = 0; word < message.size();) {
        const std::size_t end = std::min(message.find(' ', word), message.size());
        if (text.size() > lineStart && text.size() - lineStart + (end - word) > kLineLength) {
            text.back() = '\n';
            lineStart = text.size();
        }
        text.append(message, word, end - word);
        if (end < message.size()) text += ' ';
        word = end + 1;
    }
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void RunInWindow(Application& application, const std::string& title) {
    Window& window = application.OpenWindow(title);
    Screen::SetRefreshRate(window.RefreshRate());
    Audio::OpenDevice();
    Haptics::OpenMotor();

    FramePacer pacer;
    Window::Status status;
    while (!status.quitRequested) {
        const float seconds = pacer.NextFrame(status.inBackground ? kBackgroundPollRate : PacedRate());
        status = window.PollEvents();
        application.SetBackground(status.inBackground);
        if (status.inBackground) continue;
        SyncScreen(window);
        application.Step(seconds);
        application.Draw();
    }
    Log::Always(fmt::format("The game quits: {}.", status.quitCause));
}

}  // namespace engine
