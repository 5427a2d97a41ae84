#pragma once

#include "engine/ui/Image.h"

namespace engine {

// Dims the whole screen with its colour, except for a soft hole over another rectangle, which may move and scale.
// With `blocksTouches` it stops every touch but those that begin in the hole.
class Spotlight final : public Image {
public:
    // While this is null or inactive there is no hole.
    Ref<UiRect> hole;
    // From 0 for square corners to 1 for the roundest that fit.
    float roundness = 1;

    bool Covers(Vec2 screenPoint) const override;
    bool FillsScreen() const override { return true; }
    void Paint(UiPainter& painter) const override;

private:
    bool HasHole() const;
};

}  // namespace engine
