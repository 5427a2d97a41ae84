/*
 * Turns a side, a margin or a pivot into anchors, offset and size delta, and writes them to an
 * object's rectangle.
 */
#include "content/kit/Place.h"

using namespace engine;

namespace content {

Place Place::Pinned(Vec2 anchor, Vec2 size, Vec2 gap) {
    const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
    // With anchor 1, size 100 and gap 10 the offset is -10 - 50 = -60, so the far edge ends 10
    // inside the parent.
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .position = gap * inwards + (0.5f - anchor) * size,
            .sizeDelta = size};
}

Place Place::Band(float anchorY, float height, float gap, float sides) {
    Place place = Pinned({0.5f, anchorY}, {-2 * sides, height}, {0, gap});
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    return place;
}

Place Place::Inset(Padding margins) {
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{margins.right, margins.top};
    // Margins of 30 left and 10 right move the middle by (30 - 10) / 2 = 10 and take 40 off the
    // width.
    return {.anchorMin = Vec2(0), .anchorMax = Vec2(1), .position = (low - high) / 2.0f, .sizeDelta = -(low + high)};
}

Place Place::Pivoted(Vec2 newPivot) const {
    return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta, sizeDelta};
}

UiRect& Place::ApplyTo(Object& object) const {
    UiRect& rect = UiRect::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(position);
    return rect;
}

UiRect& AddRect(Parent parent, std::string name, const Place& place) {
    return place.ApplyTo(parent->AddChild(std::move(name)));
}

}  // namespace content
