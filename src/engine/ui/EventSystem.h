#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

// What a touch at some point would land on.
struct UiHit {
    Ref<Object> object;
    // The nearest objects, from that one upwards, that would be pressed and dragged. Null where none would answer.
    Ref<Object> pressed;
    Ref<Object> dragged;
};

struct VisibleText {
    std::string text;  // without its tags
    Ref<Object> object;
    Vec2 point;
};

// A widget that would answer a touch, and a screen point at which it would.
struct UiTarget {
    Ref<Object> object;
    Vec2 point;
    bool draggable = false;
};

// Hands the frame's touches to the widgets under them, and tells what the player can see and touch.
namespace EventSystem {

// The frontmost thing on a screen canvas that stops a touch at the point.
std::optional<UiHit> Raycast(Vec2 screenPoint);

// Every label on the screen or in the main camera's view, from the back to the front. One behind a panel is included.
std::vector<VisibleText> VisibleTexts();
// Every widget with an uncovered spot, from the back to the front.
std::vector<UiTarget> Targets();
// The middle of an object's rectangle on a screen canvas, or else where the main camera sees the object.
std::optional<Vec2> ScreenPointOf(const Object& object);

// For the frame loop: the first after the input is read, the second after everything else.
void BeginFrame();
void EndFrame();

}  // namespace EventSystem
}  // namespace engine
