#pragma once

#include "engine/core/Color.h"
#include "engine/ui/UiRect.h"

namespace engine {

class UiPainter;

// Something drawn in a rectangle; an object has at most one. Children are drawn over their parent, in their order.
class Graphic : public UiComponent {
public:
    Color color = Colors::White;
    // Whether a touch on it stops here. Buttons and other handlers take touches on their rectangle without this.
    bool blocksTouches = false;

    void SetAlpha(float alpha) { color.a = alpha; }

    virtual bool Covers(Vec2 screenPoint) const { return GetRect().ContainsScreenPoint(screenPoint); }
    // Whether it reaches over the whole screen, wherever its rectangle is.
    virtual bool FillsScreen() const { return false; }
    virtual void Paint(UiPainter& painter) const = 0;
};

}  // namespace engine
