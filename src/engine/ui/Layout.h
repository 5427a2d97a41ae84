#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Align.h"
#include "engine/ui/UiRect.h"

namespace engine {

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Padding All(float margin) { return {margin, margin, margin, margin}; }
};

// Places its active children, at the end of any frame in which they, their sizes or its own size changed.
// In between, the children are free to be moved.
class LayoutGroup : public UiComponent {
public:
    Padding padding;
    // Where the children gather when there is room to spare.
    Align align = Align::Center;
    Align verticalAlign = Align::Center;
    // Makes its own rectangle just large enough for them: along a row or a column, and downwards in a grid.
    bool fitContent = false;

    // Needed only after changing the fields of a group that is already shown.
    void MarkDirty() { dirty = true; }
    // For code that needs the children's places at once.
    void Rebuild();
    // For the frame loop.
    static void RebuildDirty();

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Arrange(const std::vector<UiRect*>& items) = 0;

    // The room inside the padding.
    Vec2 InnerSize() const;
    void FitInner(int axis, float length);
    // The part of the spare room on each axis that goes before the children.
    Vec2 Lead(Vec2 spareRoom) const;
    // `corner` is the item's top left, measured rightwards and downwards from inside the padding.
    void Put(UiRect& item, Vec2 corner, Vec2 size) const;

private:
    bool dirty = true;
    std::uint32_t knownChildren = 0;
};

// What rows and columns share. Children keep their own sizes unless told otherwise.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    // Gives every child an equal share of the length.
    bool shareLength = false;
    // Makes every child as thick as the line.
    bool stretchAcross = false;

protected:
    explicit LineLayout(int lineAxis) : axis(lineAxis) {}

private:
    void Arrange(const std::vector<UiRect*>& items) override;

    int axis;
};

// From left to right.
class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

// From top to bottom.
class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

// Equal cells, filled row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    // 0 for as many as fit.
    int columns = 0;

private:
    void Arrange(const std::vector<UiRect*>& items) override;
};

// A child's own say in the layout of its parent.
class LayoutElement final : public UiComponent {
public:
    // For a background or a badge among the children.
    bool ignoreLayout = false;

    // Rows and columns give a child the size it has, so this is its rectangle's height.
    float PreferredHeight() const { return GetRect().Height(); }
    void SetPreferredHeight(float height) { GetRect().SetHeight(height); }
};

}  // namespace engine
