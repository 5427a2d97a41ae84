#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/StartupError.h"
#include "engine/input/Input.h"

#ifdef __SANITIZE_ADDRESS__
// SDL's look for a desktop message bus loses a buffer inside that library.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}
#endif

namespace engine {
namespace {

const Vec2i kSmallestWindow{180, 320};
// Of the desktop's height: large enough to read on a fine screen, and with room for the title bar on a low one.
constexpr float kSmallestShareOfDesktop = 0.6f;
constexpr float kLargestShareOfDesktop = 0.9f;

// Closing a window unloads the display and graphics drivers, and the leak checker would then blame the game for
// whatever their globals held.
void KeepDriversLoadedForLeakChecker() {
#ifdef __SANITIZE_ADDRESS__
    const auto keep = [](dl_phdr_info* library, size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(keep, nullptr);
#endif
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// The drivers that show a picture to somebody. SDL would otherwise end its search on its invisible or dummy driver,
// which leaves the player staring at nothing and loses the reason why the real ones failed.
std::string DisplayDrivers() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
#ifndef __ANDROID__
        // Without a session there can be no Wayland, and probing for it would print a second message.
        if (driver == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
#endif
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    return drivers;
}

// The signal that asked the game to stop, passed on to the display library's handler, which turns it into a quit.
volatile std::sig_atomic_t quitSignal = 0;
std::array<void (*)(int), NSIG> passOn{};

void NoteQuitSignal(int signal) {
    quitSignal = signal;
    if (void (*next)(int) = passOn[signal]; next != SIG_DFL && next != SIG_IGN && next != nullptr) next(signal);
}

void NoteQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        sigaction(signal, nullptr, &current);
        const bool libraryTookIt =
            (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
        if (!libraryTookIt || current.sa_handler == NoteQuitSignal) continue;
        passOn[signal] = current.sa_handler;
        current.sa_handler = NoteQuitSignal;
        sigaction(signal, &current, nullptr);
    }
}

std::string QuitCause(bool windowClosed) {
    if (quitSignal == SIGTERM) return "the system asked it to stop (SIGTERM)";
    if (quitSignal == SIGINT) return "it was interrupted (SIGINT, as from Ctrl-C)";
    return windowClosed ? "the window was closed" : "the desktop asked it to quit";
}

void StartVideoOnDisplay() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The mouse and the fingers are both read, so neither must be echoed as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* display = SDL_getenv("DISPLAY");
        throw StartupError(fmt::format(
            "There is no display to open a window on; start the game from a desktop session. ({}; DISPLAY is {})",
            SDL_GetError(), display && *display ? display : "not set"));
    }
    NoteQuitSignals();
}

void StartVideoOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events in such a run, so Ctrl-C must keep its usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw StartupError(fmt::format("Cannot draw without a display: {}.", SDL_GetError()));
    }
}

Vec2i FitToDesktop(Vec2i size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    const int height =
        Clamp(size.y, ToInt(desktop.h * kSmallestShareOfDesktop), ToInt(desktop.h * kLargestShareOfDesktop));
    return {size.x * height / size.y, height};
}

StartupError NoGraphics() {
    return StartupError(
        fmt::format("The game needs OpenGL ES 3, which this machine does not offer: {}.", SDL_GetError()));
}

}  // namespace

// The SDL side of a window, and the translation of its events.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Status status;
    // The system's names for the fingers that are down. Input knows each by its place here, after the mouse.
    std::vector<std::optional<SDL_FingerID>> fingers;
    bool windowClosed = false;

    ~Native() {
        KeepDriversLoadedForLeakChecker();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Create(const std::string& title, Vec2i size, Uint32 flags) {
        RequestGles3();
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  flags | SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) throw NoGraphics();
    }

    Vec2i DrawableSize() const {
        Vec2i size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        return size;
    }

    // From shares of the window's size, counted from the top left, to pixels from the bottom left.
    Vec2 ToPixels(float across, float down) const {
        const Vec2i size = DrawableSize();
        return {across * size.x, (1 - down) * size.y};
    }

    Vec2 MousePosition(int x, int y) const {
        Vec2i size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        return ToPixels((x + 0.5f) / size.x, (y + 0.5f) / size.y);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return HandleButton(event.button);
            case SDL_MOUSEMOTION:
                return Input::FeedMove(Input::kMouseFinger, MousePosition(event.motion.x, event.motion.y));
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return HandleFinger(event.tfinger);
            case SDL_TEXTINPUT:
                return Input::FeedText(event.text.text);
            case SDL_KEYDOWN:
                return HandleKey(event.key.keysym.sym, event.key.repeat != 0);
            case SDL_WINDOWEVENT:
                return HandleWindow(event.window.event);
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                status.inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
                return;
            case SDL_QUIT:
                status.quitRequested = true;
                status.quitCause = QuitCause(windowClosed);
                return;
            case SDL_APP_TERMINATING:
                status.quitRequested = true;
                status.quitCause = "the system is ending it";
                return;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        const auto feed = event.state == SDL_PRESSED ? Input::FeedDown : Input::FeedUp;
        feed(Input::kMouseFinger, MousePosition(event.x, event.y));
    }

    void HandleFinger(const SDL_TouchFingerEvent& event) {
        // A touch pad reports fingers too, but they only move the mouse.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        auto place = std::ranges::find(fingers, std::optional(event.fingerId));
        if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
        if (place == fingers.end()) place = fingers.insert(place, std::nullopt);
        *place = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);

        const auto feed = event.type == SDL_FINGERDOWN ? Input::FeedDown
                          : event.type == SDL_FINGERUP ? Input::FeedUp
                                                       : Input::FeedMove;
        feed(Input::kMouseFinger + 1 + static_cast<int>(place - fingers.begin()), ToPixels(event.x, event.y));
    }

    static void HandleKey(SDL_Keycode key, bool isRepeat) {
        if (key == SDLK_BACKSPACE) Input::FeedText({&Input::kBackspace, 1});
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedText({&Input::kEnter, 1});
        // SDL names the letter keys by their lower-case letters.
        if (key >= SDLK_a && key <= SDLK_z && !isRepeat) Input::FeedKey(static_cast<char>(key));
    }

    void HandleWindow(Uint8 change) {
        switch (change) {
            case SDL_WINDOWEVENT_CLOSE:
                windowClosed = true;
                return;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return Input::CancelTouches();
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                status.inBackground = true;
                return;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                status.inBackground = false;
                return;
        }
    }
};

Window::Window(std::unique_ptr<Native> opened) : native(std::move(opened)) {}

Window::~Window() = default;

std::unique_ptr<Window> Window::OpenVisible(const std::string& title, Vec2i size) {
    auto opened = std::make_unique<Native>();
    StartVideoOnDisplay();
    opened->Create(title, FitToDesktop(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(opened->window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Window>(new Window(std::move(opened)));
}

std::unique_ptr<Window> Window::OpenOffscreen() {
    auto opened = std::make_unique<Native>();
    StartVideoOffscreen();
    opened->Create("", kSmallestWindow, SDL_WINDOW_HIDDEN);
    return std::unique_ptr<Window>(new Window(std::move(opened)));
}

Vec2i Window::DrawableSize() const {
    return native->DrawableSize();
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native->window), &mode) == 0 ? mode.refresh_rate : 0;
}

Window::Status Window::PollEvents() {
    if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) native->Handle(event);
    return native->status;
}

void Window::KeepDisplayAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
}

}  // namespace engine
