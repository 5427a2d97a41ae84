#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Shared.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/UiView.h"

namespace engine {

class Opacity;
class Texture;
class UiAtlas;

// A corner of a shape, in the space of the rectangle being painted. Its uv runs from 0 to 1 over the picture in use.
struct UiPoint {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Turns graphics into triangles, in as few batches as their order allows. It needs no GL context.
class UiPainter {
public:
    struct Vertex {
        Vec4 position;  // screen pixels, to be divided by w
        Vec2 uv;
        // The shader multiplies the texel by x and adds y, which turns a distance field into an edge and leaves a
        // picture as it is. z is 1 to take the colour out.
        Vec3 shaping;
        Pixel color;  // premultiplied

        bool operator==(const Vertex&) const = default;
    };
    struct Batch {
        Shared<Texture> texture;  // null for the atlas
        int indexCount = 0;
        // Every pixel of it is opaque, so it may be drawn without blending. A software rasteriser then drops whatever
        // was drawn before in the tiles that one of its triangles covers whole.
        bool opaque = false;
    };

    // A frame is painted twice: once to find the opaque rectangles, and once to leave out what lies beneath them.
    enum class Pass { FindCovers, Paint };

    explicit UiPainter(UiAtlas& uiAtlas) : atlas(uiAtlas) {}

    void Clear(Pass next = Pass::Paint);
    void Paint(const Graphic& graphic, const UiView& graphicView);
    // Whether an opaque fill covers the whole screen. What lay beneath it has been dropped, since it cannot be seen.
    bool CoversScreen() const { return coversScreen; }
    // The band of screen rows, in pixels from the bottom, outside the opaque fills that span the whole width at the
    // bottom and top of the screen. Nothing beneath the interface shows outside it.
    Vec2 OpenRows() const;
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

    // The rest is for a graphic's Paint.

    // What the canvas groups make of its opacity. The painter applies this itself.
    float Alpha() const { return view.groups.alpha; }
    void UseSolid();
    // `shownSize` is how large the whole texture would appear, which decides how fine a copy is needed.
    void UseTexture(const Shared<Texture>& picture, Vec2 shownSize);
    // Where the texture in use shows anything, as rectangles of its uv space; null when that is not known.
    const std::vector<Rect>* ShownParts() const { return shownParts; }
    // The shape must be convex.
    void Polygon(std::span<const UiPoint> points);
    void Quad(const Rect& place, const Rect& uv, Color color);
    // A letter with its strokes widened by `grow` ems on each side.
    void Letter(char32_t code, Vec2 origin, float size, float grow, Color color);

private:
    struct Cover {
        int order;
        Rect box;
    };

    void Use(const Shared<Texture>& picture, const Rect& uv, Vec2 texelShaping = {1, 0},
             const std::vector<Rect>* shown = nullptr, const Opacity* shownOpacity = nullptr);
    void ClipPolygon(const Rect& window);
    void DropAll();
    // The polygon's screen rectangle, when it is one that lies flat on the screen.
    std::optional<Rect> PolygonBox() const;
    bool PolygonIsOpaque(const Rect& box) const;
    bool PolygonCoversScreen(const std::optional<Rect>& box) const;
    void Emit(std::span<const Vertex> shape);
    void EmitUncovered(const Rect& piece, const Rect& box, std::size_t firstCover);
    Vertex PolygonAt(Vec2 point, const Rect& box) const;

    UiAtlas& atlas;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    UiView view;
    float pixelsPerUnit = 1;
    Shared<Texture> texture;
    Rect region;
    Vec2 shaping{1, 0};
    const std::vector<Rect>* shownParts = nullptr;
    const Opacity* opacity = nullptr;
    Pass pass = Pass::Paint;
    int polygonOrder = 0;
    std::vector<Cover> covers;
    // Set while the shapes are filled with one opaque colour.
    bool solid = false;
    // Set while a cover is emitted.
    bool emittingCover = false;
    bool coversScreen = false;
    std::vector<Vertex> polygon;
};

}  // namespace engine
