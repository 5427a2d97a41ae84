/*
 * Paints a colour over the screen around a rounded hole and decides which points the colour
 * covers. Covers and Paint build the same RoundedRect from the hole's present screen rectangle, so
 * touches and picture follow one edge. The shape is worked out in screen pixels, and Paint
 * converts its points to local space at the end.
 */
#include "engine/ui/Spotlight.h"

#include <array>

#include "engine/core/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {
namespace {

constexpr float kFeather = 18;  // canvas units
constexpr int kStepsPerCorner = 12;

// A rounded rectangle, as every point within `radius` of its core.
struct RoundedRect {
    Rect core;
    float radius;

    RoundedRect(const Rect& bounds, float roundness)
        : radius(std::min(bounds.Size().x, bounds.Size().y) * 0.5f * Clamp01(roundness)) {
        // Bounds of 200 by 100 at roundness 1 give a radius of 50 and a core of 100 by 0, which
        // makes a capsule.
        core = {bounds.min + radius, bounds.max - radius};
    }

    // Goes round once as `step` rises to 4 * (kStepsPerCorner + 1), `outwards` beyond the edge.
    Vec2 Rim(int step, float outwards) const {
        // Each corner takes 13 steps, 0 to 12, for its quarter turn. Step 13 has the angle of step
        // 12 but the next centre, which draws the straight side. Step 52 wraps to corner 0 and
        // closes the ring.
        const int corner = step / (kStepsPerCorner + 1) % 4;
        const float angle = (corner + step % (kStepsPerCorner + 1) / static_cast<float>(kStepsPerCorner)) * kPi / 2;
        const Vec2 centre{corner == 0 || corner == 3 ? core.max.x : core.min.x, corner < 2 ? core.max.y : core.min.y};
        return centre + Vec2(std::cos(angle), std::sin(angle)) * (radius + outwards);
    }
};

}  // namespace

bool Spotlight::HasHole() const {
    return hole && hole->Owner().IsActiveInHierarchy();
}

bool Spotlight::Covers(Vec2 screenPoint) const {
    if (!HasHole()) return true;
    const RoundedRect shape(hole->ScreenRect(), roundness);
    // The faded band lies outside the radius, so it counts as covered.
    return Distance(screenPoint, glm::clamp(screenPoint, shape.core.min, shape.core.max)) > shape.radius;
}

void Spotlight::Paint(UiPainter& painter) const {
    const UiRect& rect = GetRect();
    painter.UseSolid();
    if (!HasHole()) {
        painter.Quad({rect.ScreenToLocal(Vec2(0)), rect.ScreenToLocal(Screen::Size())}, {}, color);
        return;
    }

    const RoundedRect shape(hole->ScreenRect(), roundness);
    const float feather = kFeather * Canvas::ScreenScale();
    // No point of the screen is further from the core's centre than this, so the outer ring
    // encloses the screen wherever the hole is.
    const float beyondScreen = Length(Screen::Size()) + Length(shape.core.Center()) + feather;
    const auto point = [&](int step, float outwards) {
        return UiPoint{rect.ScreenToLocal(shape.Rim(step, outwards)), {}, outwards > 0 ? color : color.WithAlpha(0)};
    };
    for (int step = 0; step < 4 * (kStepsPerCorner + 1); ++step) {
        // The inner band fades from clear at the edge to the full colour; the outer one is plain.
        for (const auto& [inner, outer] : {std::pair(0.0f, feather), std::pair(feather, beyondScreen)}) {
            painter.Polygon(
                std::array{point(step, inner), point(step, outer), point(step + 1, outer), point(step + 1, inner)});
        }
    }
}

}  // namespace engine
