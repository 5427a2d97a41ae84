#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Something to draw on with OpenGL ES 3: the game's resizable window, or, for runs without a display, a bare context to
// draw into framebuffers with. The context is current for as long as it lives.
class Window {
public:
    // What the system has asked of the game so far.
    struct Status {
        bool quitRequested = false;
        bool inBackground = false;
        // Why the game is to quit, such as "the window was closed".
        std::string quitCause;
    };

    // Both throw StartupError when there is no display or no OpenGL ES 3.
    static std::unique_ptr<Window> OpenVisible(const std::string& title, Vec2i size);
    static std::unique_ptr<Window> OpenOffscreen();
    ~Window();

    // In pixels.
    Vec2i DrawableSize() const;
    // In hertz; 0 when the display does not say.
    int RefreshRate() const;

    // Hands the waiting mouse, finger and key events to Input.
    Status PollEvents();
    void KeepDisplayAwake(bool awake);

    // Shows what has been drawn.
    void Present();

private:
    struct Native;

    explicit Window(std::unique_ptr<Native> opened);

    std::unique_ptr<Native> native;
};

}  // namespace engine
