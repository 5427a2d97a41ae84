/*
 * Works out an element's size and position from its anchors, pivot and size delta. The setters
 * store their part and end in Place, which moves the object and, when the local shape has changed,
 * places the child rectangles again and marks the layouts concerned. The object may also be moved
 * directly, so the anchored position is read back through AnchoredPosition before placing again.
 */
#include "engine/ui/UiRect.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiView.h"

namespace engine {

UiRect& UiRect::Of(Object& object) {
    if (const Ref<UiRect> existing = object.Get<UiRect>()) return *existing;
    return object.Add<UiRect>([](UiRect& rect) { rect.Place(rect.AnchoredPosition()); });
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Place(AnchoredPosition());
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    Place(AnchoredPosition());
}

Vec2 UiRect::AnchoredPosition() const {
    // If an anchored x of 10 gave a local x of 60 and the object now stands at 75, the answer is
    // 25. Reading the bare field would undo such moves at the next Place.
    return anchored + (Vec2(Owner().LocalPosition()) - placedAt);
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    Place(value);
}

void UiRect::SetSize(Vec2 value) {
    SetSizeDelta(value - AnchorSpan().Size());
}

void UiRect::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    Place(AnchoredPosition());
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // With a margin of 10 the offsets are 10 and -10, so the size delta is -20 and, for a central
    // pivot, the anchored position is 0.
    Place(min + sizeDelta * pivot);
}

void UiRect::Stretch(float margin) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets(Vec2(margin), Vec2(-margin));
}

Rect UiRect::ScreenRect() const {
    return ScreenBounds(Owner().WorldMatrix(), LocalRect());
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    // Takes the point at the object's own depth, so that it lies in the rectangle's plane when
    // nothing is tilted.
    return Owner().ToLocal(Vec3(screenPoint, Owner().Position().z));
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    // The first test rules out a rectangle scaled to nothing, onto which every point maps.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

const UiRect::Parts& UiRect::GetParts() const {
    const Object& object = Owner();
    // Adding a component changes the newest creation order, and that is what makes the lookups
    // below run again.
    const std::uint64_t newest = object.Components().back()->CreationOrder();
    if (std::exchange(partsNewest, newest) != newest) {
        parts = {object.Get<Canvas>(), object.Get<CanvasGroup>(), object.Get<Graphic>(), object.Get<RectMask>(),
                 object.Get<LayoutGroup>()};
    }
    return parts;
}

void UiRect::Wake() {
    Place(AnchoredPosition());
}

void UiRect::OnParentChanged(Keep keep) {
    if (keep == Keep::LocalPlace) {
        Place(AnchoredPosition());
        return;
    }
    // Here size and local position stay, and the stored values are derived anew from the new
    // parent. A width of 100 under a span of 300 gives a size delta of -200.
    const Rect span = AnchorSpan();
    sizeDelta = size - span.Size();
    Place(Vec2(Owner().LocalPosition()) - (span.min + span.Size() * pivot));
}

UiRect* UiRect::ParentRect() const {
    const Ref<Object> parent = Owner().Parent();
    return parent ? parent->Get<UiRect>().Pointer() : nullptr;
}

Rect UiRect::AnchorSpan() const {
    const UiRect* parent = ParentRect();
    const Rect outer = parent ? parent->LocalRect() : Rect{};
    return {outer.min + outer.Size() * anchorMin, outer.min + outer.Size() * anchorMax};
}

void UiRect::Place(Vec2 anchoredPosition) {
    const Rect span = AnchorSpan();
    size = span.Size() + sizeDelta;
    anchored = anchoredPosition;
    placedAt = span.min + span.Size() * pivot + anchored;
    Owner().SetLocalPosition(Vec3(placedAt, Owner().LocalPosition().z));
    // A mere move stops here, since children follow their parent's transform. A new size or pivot
    // changes LocalRect and must be passed on.
    if (std::exchange(knownShape, LocalRect()) != LocalRect()) SpreadNewShape();
}

void UiRect::SpreadNewShape() {
    for (const Object* child : Owner().Children()) {
        if (const Ref<UiRect> rect = child->Get<UiRect>()) rect->Place(rect->AnchoredPosition());
    }
    // The shape matters both to the layout that arranges this rectangle's children and to the one
    // that arranges the rectangle itself.
    for (const UiRect* rect : {this, ParentRect()}) {
        if (rect && rect->GetParts().layout) rect->GetParts().layout->MarkDirty();
    }
}

UiRect& UiComponent::GetRect() const {
    if (!ownRect) ownRect = UiRect::Of(Owner());
    return *ownRect;
}

}  // namespace engine
