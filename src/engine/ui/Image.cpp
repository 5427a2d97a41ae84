/*
 * Paints a sprite or a plain colour as polygons, with a vertical gradient and an optional partial
 * fill. Paint settles the filled amount, the rectangle and the texture, then hands over to one of
 * three shapes: radial, nine-sliced or cropped. The shapes share one area and work in picture
 * coordinates from 0 to 1, which they map onto that area.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/paint/UiPainter.h"

namespace engine {
namespace {

// The shapes an image can take, over one rectangle and in one gradient.
struct ImageShapes {
    UiPainter& painter;
    Rect area;
    Color top;
    Color bottom;

    UiPoint Point(Vec2 position, Vec2 uv) const {
        // The colour depends only on the height within the whole area, so separate pieces of one
        // image join without a visible step in the gradient.
        return {position, uv, Lerp(bottom, top, InverseLerp(area.min.y, area.max.y, position.y))};
    }
    UiPoint PointAt(Vec2 uv) const { return Point(area.min + area.Size() * uv, uv); }

    void Quad(const Rect& place, const Rect& uv) const {
        // Empty and inverted rectangles are dropped here, and both Cropped and Sliced rely on it
        // for pieces that have no room.
        if (place.max.x <= place.min.x || place.max.y <= place.min.y) return;
        painter.Polygon(std::array{Point(place.min, uv.min), Point({place.max.x, place.min.y}, {uv.max.x, uv.min.y}),
                                   Point(place.max, uv.max), Point({place.min.x, place.max.y}, {uv.min.x, uv.max.y})});
    }

    // Only the parts of the picture that show anything are filled: a software rasteriser pays for every pixel.
    void Cropped(Vec2 share) const {
        const std::vector<Rect>* parts = painter.ShownParts();
        if (!parts) return Quad({area.min, area.min + area.Size() * share}, {Vec2(0), share});
        for (const Rect& part : *parts) {
            // A part reaching past the share is cut there. With a share of 0.5, a part from 0.2 to
            // 0.8 ends at 0.5, while one starting at 0.6 gets its maximum below its minimum and is
            // dropped by Quad.
            const Rect uv{part.min, glm::min(part.max, share)};
            Quad({area.min + area.Size() * uv.min, area.min + area.Size() * uv.max}, uv);
        }
    }

    void Sliced(const Sprite& sprite, float borderScale, Vec2 share) const {
        const Vec2 low{sprite.border.left, sprite.border.bottom};
        const Vec2 high{sprite.border.right, sprite.border.top};
        // The share shrinks the whole frame rather than cutting it, so the right border stays
        // visible at any fill.
        const Vec2 size = area.Size() * share;
        // Borders that do not fit shrink alike on both axes, so that round corners stay round.
        const Vec2 room = size / glm::max(low + high, Vec2(1e-3f));
        // For borders of 20 and 20 in a width of 30, room.x is 0.75. At a border scale of 1 and
        // with enough height, each border is then drawn 15 wide and the middle column has no width
        // left.
        const float scale = std::min({borderScale, room.x, room.y});
        const std::array places{area.min, area.min + low * scale, area.min + size - high * scale, area.min + size};
        const std::array uvs{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
        for (std::size_t y = 0; y < 3; ++y) {
            for (std::size_t x = 0; x < 3; ++x) {
                Quad({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                     {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
            }
        }
    }

    // A fan of wedges, each ending at a corner of the rectangle or in the middle of a side.
    void Radial(float amount) const {
        constexpr float kWedge = 1 / 8.0f;
        const auto rim = [this](float turn) {
            const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
            // Dividing by the larger component pushes a point of the circle out to the edge of the
            // square. An eighth of a turn gives about (0.71, 0.71), which becomes (1, 1), the top
            // right corner.
            return PointAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        // The last wedge is cut at the amount: 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
        // Wedges must end on the eighths, since a straight edge across a corner would cut it off.
        for (float turn = 0; turn < amount; turn += kWedge) {
            painter.Polygon(std::array{PointAt(Vec2(0.5f)), rim(turn), rim(std::min(turn + kWedge, amount))});
        }
    }
};

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite->size);
}

Rect Image::DrawnRect() const {
    const UiRect& rect = GetRect();
    // The screen's corners are brought into the rectangle's own space, because the shapes are laid
    // out there.
    if (fullBleed) return {rect.ScreenToLocal(Vec2(0)), rect.ScreenToLocal(Screen::Size())};
    if (!keepAspect || !sprite) return rect.LocalRect();
    // The tighter axis decides. A sprite of 50 by 50 in a rectangle of 200 by 100 has room for 4
    // and 2, so it is drawn 100 by 100 around the centre.
    const Vec2 room = rect.Size() / sprite->size;
    const Vec2 half = sprite->size * std::min(room.x, room.y) * 0.5f;
    const Vec2 centre = rect.LocalRect().Center();
    return {centre - half, centre + half};
}

void Image::Paint(UiPainter& painter) const {
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (!(amount > 0) || (keepAspect && !sprite)) return;
    const ImageShapes shapes{painter, DrawnRect(), color, color * bottomTint};
    // A radial fill ignores the border and stretches the whole picture.
    const bool sliced = sprite && !sprite->border.IsEmpty() && fill != Fill::Radial;
    if (sprite) {
        painter.UseTexture(sprite->texture, sliced ? sprite->size * borderScale : shapes.area.Size());
    } else {
        painter.UseSolid();
    }

    // Without a fill the amount is 1, so this share keeps the full width.
    const Vec2 share{amount, 1};
    if (fill == Fill::Radial) {
        shapes.Radial(amount);
    } else if (sliced) {
        shapes.Sliced(*sprite, borderScale, share);
    } else {
        shapes.Cropped(share);
    }
}

}  // namespace engine
