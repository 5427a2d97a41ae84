#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Object;
}

// Finds things on the screen by name. A target is written as one of:
//
//     270,480       that point, in pixels from the bottom left
//     Fight         the active object of that name, in the interface or in the world
//     Shop/Slot1    the one that lies inside Shop, at any depth
//     Card#2        the second of several with that name
//
// Among objects of one name, those that can be touched now come before those that cannot.
namespace playtest {

// Something that a touch would reach: a widget, a piece in the world, or a place to drop one.
struct Target {
    enum class Gesture { Tap, Drag, Drop };

    // The shortest way to write it.
    std::string name;
    engine::Ref<engine::Object> object;
    engine::Vec2 point;
    Gesture gesture = Gesture::Tap;
};

std::vector<Target> TouchableTargets();
bool IsTouchable(std::string_view target);
// Throws a Failure when the name fits several objects equally well.
std::optional<engine::Vec2> FindTarget(std::string_view target);
// The object in the world that a touch at the point would be handed to.
engine::Ref<engine::Object> TouchedInWorld(engine::Vec2 point);
// A point near the middle of the screen where a touch reaches no target, and so starts the joystick.
std::optional<engine::Vec2> FindFreeSpot();
// For messages.
std::string ListNames(const std::vector<Target>& targets);

}  // namespace playtest
