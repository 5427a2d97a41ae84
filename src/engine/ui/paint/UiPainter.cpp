#include "engine/ui/paint/UiPainter.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/paint/UiAtlas.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr int kMostHalvings = 3;
// A picture is halved while it has more texels than this to a screen pixel.
constexpr float kMostTexelsPerPixel = 1.8f;

Pixel Premultiplied(const Color& color, float alpha) {
    const float opacity = Clamp01(color.a * alpha) * 255;
    const auto channel = [opacity](float value) { return static_cast<std::uint8_t>(Clamp01(value) * opacity + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

UiPainter::Vertex Between(const UiPainter::Vertex& a, const UiPainter::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.shaping,
            Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

// Keeps the part of a polygon whose coordinate on the axis lies on one side (1 above, -1 below) of the limit.
void CutPolygon(std::vector<UiPainter::Vertex>& polygon, int axis, float side, float limit) {
    const auto depthOf = [&](const UiPainter::Vertex& vertex) { return (vertex.position[axis] - limit) * side; };
    if (std::ranges::all_of(polygon, [&](const auto& vertex) { return depthOf(vertex) >= 0; })) return;

    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        const UiPainter::Vertex from = polygon[i];
        const UiPainter::Vertex to = polygon[(i + 1) % count];
        if (depthOf(from) >= 0) polygon.push_back(from);
        if ((depthOf(from) >= 0) != (depthOf(to) >= 0)) {
            polygon.push_back(Between(from, to, depthOf(from) / (depthOf(from) - depthOf(to))));
        }
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

void UiPainter::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    coversScreen = false;
}

void UiPainter::Paint(const Graphic& graphic, const UiView& graphicView) {
    view = graphicView;
    const Vec4 origin = view.toScreen[3];
    const Vec4 beside = origin + view.toScreen[0];
    pixelsPerUnit = Distance(Vec2(origin) / origin.w, Vec2(beside) / beside.w);
    if (pixelsPerUnit > 0) graphic.Paint(*this);
}

void UiPainter::Use(const Shared<Texture>& picture, const Rect& uv, Vec2 texelShaping) {
    texture = picture;
    region = uv;
    shaping = texelShaping;
    solid = false;
}

void UiPainter::UseSolid() {
    const std::optional<Rect> uv = atlas.Solid();
    Use(uv ? nullptr : Texture::White(), uv.value_or(Rect{}));
    solid = true;
}

void UiPainter::UseTexture(const Shared<Texture>& picture, Vec2 shownSize) {
    const Vec2 density = Vec2(picture->Width(), picture->Height()) / glm::max(shownSize * pixelsPerUnit, Vec2(1));
    int halvings = 0;
    while (halvings < kMostHalvings && std::min(density.x, density.y) > kMostTexelsPerPixel * (1 << halvings))
        ++halvings;
    const std::optional<Rect> uv = atlas.Picture(picture, halvings);
    Use(uv ? nullptr : picture, uv.value_or(Rect{Vec2(0), Vec2(1)}));
}

// A full-screen backdrop is a rectangle as wide and as tall as the screen, or more.
bool UiPainter::PolygonCoversScreen() const {
    if (!solid || polygon.size() != 4) return false;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : polygon) {
        if (vertex.color.a != 255 || vertex.position.w != 1) return false;
        bounds.min = glm::min(bounds.min, Vec2(vertex.position));
        bounds.max = glm::max(bounds.max, Vec2(vertex.position));
    }
    const auto atACorner = [&](const Vertex& vertex) {
        const Vec2 point(vertex.position);
        return (point.x == bounds.min.x || point.x == bounds.max.x) &&
               (point.y == bounds.min.y || point.y == bounds.max.y);
    };
    const Vec2 screen = Screen::Size();
    return std::ranges::all_of(polygon, atACorner) && bounds.min.x <= 0 && bounds.min.y <= 0 &&
           bounds.max.x >= screen.x && bounds.max.y >= screen.y;
}

void UiPainter::ClipPolygon(const Rect& window) {
    for (const int axis : {0, 1}) {
        CutPolygon(polygon, axis, 1, window.min[axis]);
        CutPolygon(polygon, axis, -1, window.max[axis]);
    }
}

void UiPainter::Polygon(std::span<const UiPoint> points) {
    polygon.clear();
    for (const UiPoint& point : points) {
        Vec4 position = view.toScreen[0] * point.position.x + view.toScreen[1] * point.position.y + view.toScreen[3];
        position.z = 0;
        polygon.push_back({position, region.min + region.Size() * point.uv, Vec3(shaping, view.greyed),
                           Premultiplied(point.color, Alpha())});
    }
    // Cutting the shapes here, rather than with the scissor test, keeps masks from splitting the batch.
    if (view.clip) ClipPolygon(*view.clip);
    if (polygon.size() < 3) return;
    if (PolygonCoversScreen()) {
        Clear();
        coversScreen = true;
    }

    if (batches.empty() || batches.back().texture != texture) {
        batches.push_back({texture});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (std::uint32_t corner = first + 2; corner < vertices.size(); ++corner) {
        indices.insert(indices.end(), {first, corner - 1, corner});
        batches.back().indexCount += 3;
    }
}

void UiPainter::Quad(const Rect& place, const Rect& uv, Color color) {
    Polygon(std::array{
        UiPoint{place.min, uv.min, color}, UiPoint{{place.max.x, place.min.y}, {uv.max.x, uv.min.y}, color},
        UiPoint{place.max, uv.max, color}, UiPoint{{place.min.x, place.max.y}, {uv.min.x, uv.max.y}, color}});
}

void UiPainter::Letter(char32_t code, Vec2 origin, float size, float grow, Color color) {
    const UiAtlas::Letter* letter = atlas.FindLetter(code);
    if (!letter) return;

    // The edge goes from clear to solid over one screen pixel, as far as the field reaches.
    const float edge = std::min(Font::kThickening + grow, Font::kFieldReach * 0.8f);
    const float softness = std::min(1 / (size * pixelsPerUnit), 2 * (Font::kFieldReach - edge));
    Use(nullptr, letter->uv, {2 * Font::kFieldReach / softness, 0.5f + (edge - Font::kFieldReach) / softness});

    // Pixels are dear, so the quad leaves out the part of the field that stays clear.
    const float unused = Font::kFieldReach - edge - softness / 2;
    const Vec2 uvMargin = unused / letter->bounds.Size();
    Quad({origin + (letter->bounds.min + unused) * size, origin + (letter->bounds.max - unused) * size},
         {uvMargin, 1.0f - uvMargin}, color);
}

}  // namespace engine
