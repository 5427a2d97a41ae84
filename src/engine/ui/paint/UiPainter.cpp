/*
 * Turns the polygons, quads and letters that graphics hand in into one indexed triangle list,
 * split into batches wherever the texture or the need for blending changes. A graphic picks a fill
 * with UseSolid or UseTexture, and the shapes that follow take their uv region, shaping and
 * opacity from that state; Letter sets its own. Each shape goes through Polygon, which moves it to
 * the screen, clips it and numbers it. The FindCovers pass only records large opaque rectangles,
 * and the Paint pass uses that list to cut away what they hide. Both passes must therefore be
 * given the same shapes in the same order.
 */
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

// Three halvings leave an eighth of each side, however small the picture is shown.
constexpr int kMostHalvings = 3;
// A picture is halved while it has more texels than this to a screen pixel.
constexpr float kMostTexelsPerPixel = 1.8f;
// Shapes of fewer screen pixels than this are drawn whole, and do not count as covering what lies beneath them.
constexpr float kLeastHidden = 40000;
constexpr float kLeastCover = 20000;

// Channels are rounded to the nearest step: red 0.5 at opacity 0.5 gives 64, and alpha gives 128.
// An alpha of 255, which the opacity tests below look for, needs an opacity of at least 254.5 /
// 255.
Pixel Premultiplied(const Color& color, float alpha) {
    const float opacity = Clamp01(color.a * alpha) * 255;
    const auto channel = [opacity](float value) { return static_cast<std::uint8_t>(Clamp01(value) * opacity + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

// Shaping is taken from the first vertex because all corners of one polygon share it.
UiPainter::Vertex Between(const UiPainter::Vertex& a, const UiPainter::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), a.shaping,
            Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

// Keeps the part of a polygon whose coordinate on the axis lies on one side (1 above, -1 below) of the limit.
void CutPolygon(std::vector<UiPainter::Vertex>& polygon, int axis, float side, float limit) {
    const auto depthOf = [&](const UiPainter::Vertex& vertex) { return (vertex.position[axis] - limit) * side; };
    // A polygon wholly inside keeps its exact coordinates, which PolygonBox compares without
    // tolerance. An empty one also returns here, so count is never 0 below.
    if (std::ranges::all_of(polygon, [&](const auto& vertex) { return depthOf(vertex) >= 0; })) return;

    const std::size_t count = polygon.size();
    // The new outline is appended behind the old corners, which are erased at the end. Corners are
    // copied out first, since push_back may move the storage.
    for (std::size_t i = 0; i < count; ++i) {
        const UiPainter::Vertex from = polygon[i];
        const UiPainter::Vertex to = polygon[(i + 1) % count];
        if (depthOf(from) >= 0) polygon.push_back(from);
        if ((depthOf(from) >= 0) != (depthOf(to) >= 0)) {
            // Depths 30 and -10 put the new corner at 30 / 40 = 0.75 of the way. The divisor
            // cannot be zero, as exactly one of the two depths is negative.
            polygon.push_back(Between(from, to, depthOf(from) / (depthOf(from) - depthOf(to))));
        }
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

// Covers outlive the switch to the Paint pass, and the numbering restarts so that a shape gets the
// number it had when the covers were found.
void UiPainter::Clear(Pass next) {
    DropAll();
    pass = next;
    polygonOrder = 0;
    if (pass == Pass::FindCovers) covers.clear();
}

// Also called in the middle of a pass by Polygon, so it leaves the covers and the numbering alone.
void UiPainter::DropAll() {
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
    // A graphic squeezed to nothing along its x axis paints nothing. NaN fails this test too, and
    // Letter may divide by the value.
    if (pixelsPerUnit > 0) graphic.Paint(*this);
}

void UiPainter::Use(const Shared<Texture>& picture, const Rect& uv, Vec2 texelShaping, const std::vector<Rect>* shown,
                    const Opacity* shownOpacity) {
    texture = picture;
    region = uv;
    shaping = texelShaping;
    shownParts = shown;
    opacity = shownOpacity;
    solid = false;
}

void UiPainter::UseSolid() {
    const std::optional<Rect> uv = atlas.Solid();
    Use(uv ? nullptr : Texture::White(), uv.value_or(Rect{}));
    // Must come after Use, which resets it.
    solid = true;
}

void UiPainter::UseTexture(const Shared<Texture>& picture, Vec2 shownSize) {
    // The lower limit of one pixel keeps a picture shown at no size from dividing by zero.
    const Vec2 density = Vec2(picture->Width(), picture->Height()) / glm::max(shownSize * pixelsPerUnit, Vec2(1));
    int halvings = 0;
    // The axis with fewer texels to a pixel decides, so neither is left too coarse. At 3.4 texels
    // to a pixel one halving is made: 3.4 exceeds 1.8 but not 3.6.
    while (halvings < kMostHalvings && std::min(density.x, density.y) > kMostTexelsPerPixel * (1 << halvings))
        ++halvings;
    const std::optional<UiAtlas::PlacedPicture> placed = atlas.Picture(picture, halvings);
    if (placed) {
        Use(nullptr, placed->uv, {1, 0}, placed->shownParts, placed->opacity);
    } else {
        // Without an opacity map, a picture drawn from its own texture never counts as a cover.
        Use(picture, Rect{Vec2(0), Vec2(1)});
    }
}

std::optional<Rect> UiPainter::PolygonBox() const {
    if (polygon.size() != 4) return std::nullopt;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : polygon) {
        // Any other w means perspective, where the box would not follow from the positions alone.
        if (vertex.position.w != 1) return std::nullopt;
        bounds.min = glm::min(bounds.min, Vec2(vertex.position));
        bounds.max = glm::max(bounds.max, Vec2(vertex.position));
    }
    const auto atACorner = [&](const Vertex& vertex) {
        const Vec2 point(vertex.position);
        return (point.x == bounds.min.x || point.x == bounds.max.x) &&
               (point.y == bounds.min.y || point.y == bounds.max.y);
    };
    if (!std::ranges::all_of(polygon, atACorner)) return std::nullopt;
    // All four corners, each once.
    for (const float x : {bounds.min.x, bounds.max.x}) {
        // With four vertices and four corners to find, a doubled vertex leaves some corner
        // unmatched and the shape is refused.
        for (const float y : {bounds.min.y, bounds.max.y}) {
            if (std::ranges::none_of(polygon,
                                     [&](const Vertex& vertex) { return Vec2(vertex.position) == Vec2(x, y); }))
                return std::nullopt;
        }
    }
    return bounds;
}

bool UiPainter::PolygonIsOpaque(const Rect& box) const {
    if (std::ranges::any_of(polygon, [](const Vertex& vertex) { return vertex.color.a != 255; })) return false;
    if (solid) return true;
    // A letter's shaping alters its texels, so the opacity map says nothing about it. The size
    // test guards the divisions below.
    if (!opacity || shaping != Vec2(1, 0) || !(region.Size().x > 0 && region.Size().y > 0)) return false;
    // The corners' uv, back in the picture's own space.
    const Vec2 from = (PolygonAt(box.min, box).uv - region.min) / region.Size();
    // A mirrored picture has its uv running backwards, hence the min and max that follow.
    const Vec2 to = (PolygonAt(box.max, box).uv - region.min) / region.Size();
    return opacity->IsOpaque({glm::min(from, to), glm::max(from, to)});
}

// A full-screen backdrop is a rectangle as wide and as tall as the screen, or more.
bool UiPainter::PolygonCoversScreen(const std::optional<Rect>& box) const {
    if (!solid || !box) return false;
    if (std::ranges::any_of(polygon, [](const Vertex& vertex) { return vertex.color.a != 255; })) return false;
    const Vec2 screen = Screen::Size();
    return box->min.x <= 0 && box->min.y <= 0 && box->max.x >= screen.x && box->max.y >= screen.y;
}

// Narrows the band from both ends until no cover moves either. With covers over rows 150 to 300
// and then 0 to 200, the first round reaches 200 and the second 300.
Vec2 UiPainter::OpenRows() const {
    const Vec2 screen = Screen::Size();
    Vec2 open{0, screen.y};
    // Covers may stack, a bar on a panel, so each one found may let another reach further.
    for (bool grew = true; grew && open.x < open.y;) {
        grew = false;
        for (const Cover& cover : covers) {
            if (cover.box.min.x > 0 || cover.box.max.x < screen.x) continue;
            if (cover.box.min.y <= open.x && cover.box.max.y > open.x) {
                open.x = cover.box.max.y;
                grew = true;
            }
            if (cover.box.max.y >= open.y && cover.box.min.y < open.y) {
                open.y = cover.box.min.y;
                grew = true;
            }
        }
    }
    // Overlapping covers can push the ends past each other. On 1080 rows, covers 0 to 600 and 500
    // to 1080 give 1080 and 500, returned as the empty band 1080 to 1080.
    return {open.x, std::max(open.x, open.y)};
}

// The polygon is a rectangle, so its corners give the uv and colour anywhere in it.
UiPainter::Vertex UiPainter::PolygonAt(Vec2 point, const Rect& box) const {
    const auto corner = [&](bool right, bool top) -> const Vertex& {
        const Vec2 wanted(right ? box.max.x : box.min.x, top ? box.max.y : box.min.y);
        // The search cannot fail for a box from PolygonBox, which has found a vertex at exactly
        // each corner.
        return *std::ranges::find_if(polygon, [&](const Vertex& vertex) { return Vec2(vertex.position) == wanted; });
    };
    const Vec2 t = (point - box.min) / glm::max(box.Size(), Vec2(1e-6f));
    const Vertex bottom = Between(corner(false, false), corner(true, false), t.x);
    Vertex result = Between(bottom, Between(corner(false, true), corner(true, true), t.x), t.y);
    // The asked point replaces the interpolated one, so pieces cut along the same line meet
    // without a gap.
    result.position = Vec4(point, 0, 1);
    return result;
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
    // A shape clipped away takes no number. The clip is the same in both passes, so the numbers
    // still agree.
    if (polygon.size() < 3) return;
    const int order = polygonOrder++;
    const std::optional<Rect> box = PolygonBox();
    // A shape that is not a flat rectangle counts as area 0, so the area tests below also guard
    // every use of the missing box.
    const float area = box ? box->Size().x * box->Size().y : 0;

    if (pass == Pass::FindCovers) {
        // Appended in rising order, which the binary search in the Paint pass relies on.
        if (area >= kLeastCover && PolygonIsOpaque(*box)) covers.push_back({order, *box});
        return;
    }
    if (PolygonCoversScreen(box)) {
        DropAll();
        // Set after DropAll, which clears it. The backdrop itself is still emitted below.
        coversScreen = true;
    }
    // A large rectangle leaves out whatever an opaque one drawn later hides. Its colour may only change from
    // bottom to top, which the pieces can follow exactly.
    const auto firstLater = std::ranges::upper_bound(covers, order, {}, &Cover::order);
    // With covers numbered 2, 5 and 9, shape 5 finds 9 as the first later one and itself just
    // before it, so it is a cover. Shape 6 finds 9 as well, but 5 before it, and is not.
    emittingCover = firstLater != covers.begin() && std::prev(firstLater)->order == order;
    const bool shaded = box && PolygonAt(box->min, *box).color != PolygonAt({box->max.x, box->min.y}, *box).color;
    if (area >= kLeastHidden && firstLater != covers.end() && !shaded) {
        EmitUncovered(*box, *box, static_cast<std::size_t>(firstLater - covers.begin()));
        return;
    }
    Emit(polygon);
}

// Cuts the piece around the first cover that overlaps it and sends the remains on to the covers
// after that one; earlier covers did not touch the piece, so they cannot touch its parts. The box
// stays the whole rectangle, so that uv and colour carry on across the cuts.
void UiPainter::EmitUncovered(const Rect& piece, const Rect& box, std::size_t firstCover) {
    if (piece.max.x <= piece.min.x || piece.max.y <= piece.min.y) return;
    for (std::size_t i = firstCover; i < covers.size(); ++i) {
        const Rect& cover = covers[i].box;
        if (!(cover.min.x < piece.max.x && cover.max.x > piece.min.x && cover.min.y < piece.max.y &&
              cover.max.y > piece.min.y)) {
            continue;
        }
        // What is left of the piece: the bands below and above the cover, and its sides between them.
        const float low = std::max(piece.min.y, cover.min.y);
        const float high = std::min(piece.max.y, cover.max.y);
        // A piece 100 by 100 under a cover from (20, 30) to (60, 80) leaves bands over rows 0 to
        // 30 and 80 to 100, and sides over columns 0 to 20 and 60 to 100. Where the cover reaches
        // past the piece, that part comes out empty and the first check drops it.
        EmitUncovered({piece.min, {piece.max.x, low}}, box, i + 1);
        EmitUncovered({{piece.min.x, high}, piece.max}, box, i + 1);
        EmitUncovered({{piece.min.x, low}, {std::max(piece.min.x, cover.min.x), high}}, box, i + 1);
        EmitUncovered({{std::min(piece.max.x, cover.max.x), low}, {piece.max.x, high}}, box, i + 1);
        return;
    }
    Emit(std::array{PolygonAt(piece.min, box), PolygonAt({piece.max.x, piece.min.y}, box), PolygonAt(piece.max, box),
                    PolygonAt({piece.min.x, piece.max.y}, box)});
}

void UiPainter::Emit(std::span<const Vertex> shape) {
    // Only the last batch may be extended, since joining an earlier one would change the drawing
    // order.
    if (batches.empty() || batches.back().texture != texture || batches.back().opaque != emittingCover) {
        batches.push_back({.texture = texture, .opaque = emittingCover});
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), shape.begin(), shape.end());
    // Fans out from the first corner, which is why shapes must be convex. A quad starting at
    // vertex 8 gives 8, 9, 10 and 8, 10, 11.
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
    // At 40 screen pixels to the em the fade is 0.025 em wide. The second limit narrows it where
    // the edge lies so far out that the fade would run past the field.
    const float softness = std::min(1 / (size * pixelsPerUnit), 2 * (Font::kFieldReach - edge));
    // With R as the field's reach, a texel t becomes 0.5 + (2Rt - R + edge) / softness: half
    // covered at the edge, and clear or solid half a softness to either side.
    Use(nullptr, letter->uv, {2 * Font::kFieldReach / softness, 0.5f + (edge - Font::kFieldReach) / softness});

    // Pixels are dear, so the quad leaves out the part of the field that stays clear.
    const float unused = Font::kFieldReach - edge - softness / 2;
    // The same margin as a share of the letter's bounds: 0.05 em off a letter 1 em wide leaves uv
    // 0.05 to 0.95.
    const Vec2 uvMargin = unused / letter->bounds.Size();
    Quad({origin + (letter->bounds.min + unused) * size, origin + (letter->bounds.max - unused) * size},
         {uvMargin, 1.0f - uvMargin}, color);
}

}  // namespace engine
