#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"

namespace content {

// Where a widget goes in its parent. Its pivot is its middle, so it scales and turns about that.
struct Place {
    using Vec2 = engine::Vec2;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{100};

    // For a child of a row, a column or a grid, which decides the rest.
    static Place Sized(Vec2 size) { return Center(size); }

    // A fixed size against a side or a corner. `gap` leads inwards from each side that is named, and rightwards or
    // upwards along an axis that is centred.
    static Place Center(Vec2 size, Vec2 gap = {}) { return Pinned({0.5f, 0.5f}, size, gap); }
    static Place Top(Vec2 size, Vec2 gap = {}) { return Pinned({0.5f, 1}, size, gap); }
    static Place Bottom(Vec2 size, Vec2 gap = {}) { return Pinned({0.5f, 0}, size, gap); }
    static Place Left(Vec2 size, Vec2 gap = {}) { return Pinned({0, 0.5f}, size, gap); }
    static Place Right(Vec2 size, Vec2 gap = {}) { return Pinned({1, 0.5f}, size, gap); }
    static Place TopLeft(Vec2 size, Vec2 gap = {}) { return Pinned({0, 1}, size, gap); }
    static Place TopRight(Vec2 size, Vec2 gap = {}) { return Pinned({1, 1}, size, gap); }
    static Place BottomLeft(Vec2 size, Vec2 gap = {}) { return Pinned({0, 0}, size, gap); }
    static Place BottomRight(Vec2 size, Vec2 gap = {}) { return Pinned({1, 0}, size, gap); }

    // The whole parent, less margins.
    static Place Fill(float margin = 0) { return Inset(engine::Padding::All(margin)); }
    static Place Inset(engine::Padding margins);

    // The parent's whole width less `sides` at each end, `gap` below its top, above its middle or above its bottom.
    static Place TopBand(float height, float gap = 0, float sides = 0) { return Band(1, height, gap, sides); }
    static Place MiddleBand(float height, float gap = 0, float sides = 0) { return Band(0.5f, height, gap, sides); }
    static Place BottomBand(float height, float gap = 0, float sides = 0) { return Band(0, height, gap, sides); }

    // The same rectangle about another pivot.
    Place Pivoted(Vec2 newPivot) const;
    // The same rectangle, pivoted so that it grows away from the side it stands against.
    Place PivotedOnAnchor() const { return Pivoted((anchorMin + anchorMax) / 2.0f); }

    // Also for the root of a prefab, which is there before its builder runs.
    engine::UiRect& ApplyTo(engine::Object& object) const;

private:
    static Place Pinned(Vec2 anchor, Vec2 size, Vec2 gap);
    static Place Band(float anchorY, float height, float gap, float sides);
};

// What a widget is added to: an object, a component on it, or a Ref to either.
class Parent {
public:
    Parent(engine::Object& target) : object(target) {}
    Parent(const engine::Component& component) : object(component.Owner()) {}
    template <class T>
    Parent(const engine::Ref<T>& target) : Parent(*target) {}

    engine::Object* operator->() const { return &object; }

private:
    engine::Object& object;
};

// An empty rectangle, to group widgets or to carry a component.
engine::UiRect& AddRect(Parent parent, std::string name, const Place& place = Place::Fill());

}  // namespace content
