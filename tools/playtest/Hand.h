#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace playtest {

class Driver;

// What the tutorial's hand acts out, in screen pixels.
struct HandGesture {
    engine::Vec2 from;
    // Nothing for a tap. A drag that starts on open ground is a pull on the joystick.
    std::optional<engine::Vec2> to;
};

// Nothing while no hand is in sight.
std::optional<HandGesture> ReadHand();
// Whether a step asks something of the player, even if its hand has yet to appear. A hand can also be a hint that
// belongs to no step.
bool IsTutorialBusy();
// Waits that long for a hand to show and hold still, does once what it shows, and tells whether there was one.
// A ride takes several calls.
bool FollowHand(Driver& driver, float patience = 0);

}  // namespace playtest
