#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as it stands this frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  // since the previous frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The fingers on the screen and the typed text. The platform feeds events in at any time; they show from
// the next frame on, one phase a frame for each finger, so even the quickest tap has a Began and an Ended frame.
class Input {
public:
    // The left mouse button is this finger.
    static constexpr int kMouseFinger = 0;
    // These two arrive inside the typed text.
    static constexpr char kBackspace = '\b';
    static constexpr char kEnter = '\n';

    // This frame's touches, oldest first. A touch is listed for the last time in the frame it ends.
    static const std::vector<Touch>& Touches();
    static std::optional<Touch> FirstTouch();

    // The primary button follows the first touch.
    static bool PrimaryPressed();
    static bool PrimaryHeld();
    static bool PrimaryReleased();
    // Where the first touch is, or last was.
    static Vec2 PointerPosition();

    // Whether the finger is over a widget this frame. The floating joystick does not count.
    static bool IsOverUi(int fingerId);

    // A letter key of a keyboard, by its lower-case letter, that went down since the last frame.
    static bool KeyPressed(char letter);

    static const std::string& TypedText();
    // True while a field has the focus, so that the platform can show its keyboard.
    static bool WantsText();

    // Fed by the platform. Moves and releases of a finger that is not down are ignored.
    static void FeedDown(int fingerId, Vec2 position);
    static void FeedMove(int fingerId, Vec2 position);
    static void FeedUp(int fingerId, Vec2 position);
    // Cancels every touch, for when the window loses the focus or the game goes to the background.
    static void CancelTouches();
    static void FeedText(std::string_view text);
    // A press of a letter key, not its repeats.
    static void FeedKey(char letter);

    // Turns the fed events into this frame's touches; the first step of a frame.
    static void BeginFrame();
    // Reported by the UI.
    static void SetOverUi(int fingerId);
    static void SetWantsText(bool wanted);
};

}  // namespace engine
