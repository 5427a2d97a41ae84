#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask;

// The rectangle of an interface element, in canvas units with y up. Its two anchors are fractions of the parent's
// rectangle: together they pin it to a point, apart they stretch it. Its pivot is where its object stands, so the
// object may be moved, scaled and turned like any other, and on a screen canvas its Position() is in screen pixels.
class UiRect final : public Component {
public:
    // The object's rectangle, added if it has none: 100 by 100 in the middle of its parent.
    static UiRect& Of(Object& object);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 Pivot() const { return pivot; }
    // These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    void SetPivot(Vec2 value);

    // The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }
    // How much larger it is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    // Places the bottom left and top right corners relative to the two anchors.
    void SetOffsets(Vec2 min, Vec2 max);
    // Fills the parent, less a margin all round.
    void Stretch(float margin = 0);

    // In its own object's space.
    Rect LocalRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
    // These three are for rectangles on a screen canvas.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // Looks that apply to everything below it and change neither layout nor touches.
    bool greyed = false;
    float drawnScale = 1;  // about its centre

    // The components beside it that drawing and touching ask for, remembered because they ask so often.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<RectMask> mask;
        Ref<LayoutGroup> layout;
    };
    const Parts& GetParts() const;

    void Wake() override;
    void OnParentChanged(Keep keep) override;

private:
    UiRect* ParentRect() const;
    // The space between the anchors, in the parent's space.
    Rect AnchorSpan() const;
    void Place(Vec2 anchoredPosition);
    void SpreadNewShape();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 size{100};
    // The last anchored position set and the local position it gave. The object may have been moved since.
    Vec2 anchored{0};
    Vec2 placedAt{0};
    Rect knownShape;
    mutable Parts parts;
    mutable std::uint64_t partsNewest = 0;
};

// A component that lives on a rectangle, and adds one to its object if need be.
class UiComponent : public Component {
public:
    UiRect& GetRect() const;

    void Wake() override { GetRect(); }

private:
    mutable Ref<UiRect> ownRect;
};

}  // namespace engine
