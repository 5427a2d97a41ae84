#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Window;

struct ApplicationSettings {
    std::uint64_t seed = 1;
    Vec2 screenSize{540, 960};
    // Where the Store keeps its file. Without a folder nothing is saved beyond this launch.
    std::filesystem::path saveFolder;
};

// One launch of the game: it runs the frames, and takes every object and all process state with it when it goes.
// Only one exists at a time.
class Application {
public:
    // Throws StartupError when the save folder cannot be used.
    explicit Application(const ApplicationSettings& settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Simulates one frame of that length. It draws nothing.
    void Step(float seconds);
    // Going to the background ends the touches, silences the sound and makes the save durable.
    void SetBackground(bool value);

    // Opens the window that Draw draws in, once; later calls give the same window. This and the following throw
    // StartupError where nothing can be drawn.
    Window& OpenWindow(const std::string& title);
    // Makes sure of a GL context: without a window, one that needs no display.
    void RequireGraphics();
    // Draws the frame, in the window if there is one.
    void Draw();
    // Draws the frame into a PNG file. Says whether it could be written.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    std::unique_ptr<Window> window;
    bool windowIsVisible = false;
    bool inBackground = false;
};

}  // namespace engine
