#pragma once

#include <functional>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

// A stick that appears wherever a finger comes down in its rectangle, provided the touch begins on neither a widget
// nor something draggable. It never counts as interface under the finger.
class FloatingJoystick final : public UiComponent {
public:
    // A child, shown only while the stick is held. Half its width is the full deflection.
    Ref<UiRect> background;
    // A child of the background.
    Ref<UiRect> handle;
    // The share of the full deflection that still reads as none.
    float deadZone = 0.08f;
    // Supplied by the game: whether something in the world would be dragged from this screen point.
    std::function<bool(Vec2 screenPoint)> isOverDraggable;

    // No longer than 1, and zero while it is not held.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }
    bool IsHeld() const { return held; }

    // For the event system.
    static std::vector<Ref<FloatingJoystick>> All();
    bool TryGrab(Vec2 screenPoint);
    void MoveTo(Vec2 screenPoint);
    void Release();

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 direction{0};
    bool held = false;
};

}  // namespace engine
