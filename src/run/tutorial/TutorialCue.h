#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Object;
}

// What the tutorial asks of the player at one moment, in screen pixels.
struct TutorialCue {
    enum class Gesture { Tap, Drag, Ride, Wait };

    Gesture gesture = Gesture::Wait;
    std::string text;
    // What the cut-out leaves lit.
    engine::Rect focus{};
    // Where the finger lands, and where it goes.
    engine::Vec2 from{0};
    engine::Vec2 to{0};

    // Nothing when the widget is switched off. `card` is a panel around it to light instead, and has no other button.
    static std::optional<TutorialCue> Tap(const engine::Object& widget, std::string text,
                                          const engine::Object* card = nullptr);
    // Of a pipe piece, from where it lies to the tile that takes it. The hand ends where the finger holds it there.
    static TutorialCue Drag(engine::Vec3 piece, engine::Vec3 tile, std::string text);
    // A pull on the joystick that takes the rider towards the goal.
    static TutorialCue Ride(engine::Vec3 rider, engine::Vec3 goal, std::string text);
    static TutorialCue Wait(std::string text) { return {.text = std::move(text)}; }
};
