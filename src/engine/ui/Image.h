#pragma once

#include "engine/core/Shared.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// Which part of an image its fill amount keeps: from the left, or clockwise from the top.
enum class Fill { None, Horizontal, Radial };

// A sprite tinted by its colour, or a plain block of colour without one. A sprite with a border is nine-sliced.
// To show what a camera draws, give it Sprite::FromTexture of the camera's target.
class Image : public Graphic {
public:
    Shared<Sprite> sprite;
    // Fits the sprite inside the rectangle instead of stretching it. Such an image shows nothing until it has one.
    bool keepAspect = false;
    // Canvas units to a unit of the sprite's border.
    float borderScale = 1;
    // A nine-sliced image shrinks, keeping its ends; any other is cropped.
    Fill fill = Fill::None;
    float fillAmount = 1;
    // Multiplies the colour more and more towards the bottom edge.
    Color bottomTint = Colors::White;
    // Covers the whole screen, beyond the safe area: for backgrounds and dimmers.
    bool fullBleed = false;

    // Gives the rectangle the sprite's own size.
    void SetNativeSize();

    bool Covers(Vec2 screenPoint) const override { return fullBleed || Graphic::Covers(screenPoint); }
    bool FillsScreen() const override { return fullBleed; }
    void Paint(UiPainter& painter) const override;

private:
    Rect DrawnRect() const;
};

}  // namespace engine
