#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Lets a finger slide a larger child about inside its own rectangle, along one axis. The content glides on when let go
// and springs back from beyond its ends. Put a RectMask beside it to hide what lies outside.
class ScrollView final : public UiComponent, public DragHandler {
public:
    Ref<UiRect> content;
    bool horizontal = false;

    // How far the content has moved from its start, which is its top or its left, and how far it can.
    float Offset() const;
    float MaxOffset() const;
    // Jumps there, within the ends, and stops.
    void ScrollTo(float offset);

    bool AcceptsDrags() const override { return static_cast<bool>(content); }
    void OnDragPossible(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // How far along the scrolling axis a point of this object's space lies.
    float Along(Vec2 point) const { return horizontal ? point.x : -point.y; }
    float StartOf(const Rect& rect) const { return Along({rect.min.x, rect.max.y}); }
    float LengthOf(Vec2 size) const { return horizontal ? size.x : size.y; }
    void SetOffset(float offset);
    void Glide(float seconds);

    bool dragging = false;
    float grabbedAt = 0;  // the finger's place along the content
    float lastOffset = 0;
    float speed = 0;
};

}  // namespace engine
