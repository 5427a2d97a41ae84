#pragma once

#include "engine/core/Math.h"

namespace engine {

// What a handler is told of a finger. Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the previous frame
    // The system took the touch away; the finger was not lifted.
    bool canceled = false;
};

// For a component that answers presses on its object's rectangle or on anything below it. A press goes to the nearest
// object that has enabled handlers, and to all of those.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) {}
    // When the finger lifts, wherever that is, or when the press turns into a drag.
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) {}
    // After OnPointerUp, when the finger lifted on the object it pressed.
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) {}

protected:
    ~PointerHandler() = default;
};

// For a component that is dragged by its object's rectangle or by anything below it, buttons included.
// Only one finger drags at a time.
class DragHandler {
public:
    // When false, the handler is passed over.
    virtual bool AcceptsDrags() const { return true; }
    // A finger came down, and may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*pointer*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*pointer*/) {}
    // On every move, the one that began the drag included.
    virtual void OnDrag(const PointerEvent& /*pointer*/) {}
    virtual void OnEndDrag(const PointerEvent& /*pointer*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
