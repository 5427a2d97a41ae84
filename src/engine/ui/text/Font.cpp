/*
 * Opens the game's font with FreeType and turns characters into advances and signed distance
 * fields, both measured in ems. Both go through one shared face, which loads a glyph unscaled, in
 * font units, and EmsPerUnit converts the numbers. For a field, the glyph's outline is first
 * flattened into straight edges, and each texel's centre is then measured against all of them.
 * Advances are remembered per character, while a field is computed anew on every call, at a cost
 * of texels times edges.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <unordered_map>

#include "engine/core/Assets.h"
#include "engine/core/Fault.h"
#include "engine/core/Static.h"

namespace engine::Font {
namespace {

constexpr float kTexelsPerEm = 48;
constexpr int kCurveSteps = 5;
// Gives back some of the room between letters that the thickening takes.
constexpr float kTracking = 0.016f;

// The font file, opened with FreeType.
class Face {
public:
    Face() {
        // FreeType reads from these bytes without copying them, so they must stay in place for as
        // long as the face is open. A missing asset becomes an empty view, which ends in the
        // second fault below.
        const std::string_view file = Assets::Find("fonts/ui.ttf").value_or("");
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw Fault("FreeType did not start");
        // Owned before the face is opened, so that the library is also released when the
        // constructor throws below.
        library.reset(opened);
        if (FT_New_Memory_Face(opened, reinterpret_cast<const FT_Byte*>(file.data()), static_cast<FT_Long>(file.size()),
                               0, &face) != 0) {
            throw Fault("the font cannot be read");
        }
    }

    bool Has(char32_t code) const { return FT_Get_Char_Index(face, code) != 0; }
    float EmsPerUnit() const { return 1.0f / face->units_per_EM; }
    // The face has a single glyph slot, so the next Load overwrites what this reference shows. Use
    // it up before loading another character.
    FT_GlyphSlotRec& Load(char32_t code) {
        FT_Load_Char(face, Has(code) ? code : U'?', FT_LOAD_NO_SCALE);
        return *face->glyph;
    }

    std::unordered_map<char32_t, float> advances;

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face face = nullptr;  // freed with the library
};

Static<Face> typeface;

// A letter's contours as straight edges.
class Contours {
public:
    Contours(FT_Outline& outline, float emsPerUnit) : scale(emsPerUnit) {
        const FT_Outline_Funcs trace{.move_to = [](const FT_Vector* to, void* self) { return From(self).MoveTo(*to); },
                                     .line_to = [](const FT_Vector* to, void* self) { return From(self).Curve({to}); },
                                     .conic_to =
                                         [](const FT_Vector* a, const FT_Vector* to, void* self) {
                                             return From(self).Curve({a, to});
                                         },
                                     .cubic_to =
                                         [](const FT_Vector* a, const FT_Vector* b, const FT_Vector* to, void* self) {
                                             return From(self).Curve({a, b, to});
                                         }};
        // Runs the callbacks before it returns, so the edges are complete here and the outline is
        // not needed again. FreeType ends each contour back at its starting point, which makes the
        // edges closed loops.
        FT_Outline_Decompose(&outline, &trace, this);
    }

    bool IsEmpty() const { return edges.empty(); }

    Rect Bounds() const {
        Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
        // Looking at the starts is enough: in a closed loop each end is also the start of another
        // edge.
        for (const auto& [from, to] : edges) bounds = {glm::min(bounds.min, from), glm::max(bounds.max, from)};
        return bounds;
    }

    // Positive inside.
    float SignedDistance(Vec2 point) const {
        // Holds the squared distance until the return, which saves a root per edge.
        float nearest = kInfinity;
        int winding = 0;
        for (const auto& [from, to] : edges) {
            const Vec2 along = to - from;
            const Vec2 offset = point - from;
            nearest =
                std::min(nearest, SqrLength(offset - along * Clamp01(glm::dot(offset, along) / SqrLength(along))));
            const bool rises = along.y > 0;
            // Counts the edges that a ray from the point towards +x crosses, rising ones as +1 and
            // falling ones as -1. Comparing with <= at both ends counts a corner shared by two
            // edges once and leaves out level edges. In the hole of an "o" the two contours run in
            // opposite directions and cancel to 0, which is outside.
            if ((from.y <= point.y) != (to.y <= point.y) && (along.x * offset.y > along.y * offset.x) == rises) {
                winding += rises ? 1 : -1;
            }
        }
        return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
    }

private:
    static Contours& From(void* self) { return *static_cast<Contours*>(self); }
    Vec2 ToEms(const FT_Vector& point) const { return Vec2(point.x, point.y) * scale; }

    int MoveTo(const FT_Vector& to) {
        pen = ToEms(to);
        return 0;
    }

    // A Bézier curve from the pen; with a single point it is a straight line.
    int Curve(std::initializer_list<const FT_Vector*> controls) {
        std::vector<Vec2> points{pen};
        for (const FT_Vector* control : controls) points.push_back(ToEms(*control));
        const int steps = controls.size() == 1 ? 1 : kCurveSteps;
        // Repeated blending of neighbours until one point is left, at t = 0.2, 0.4, 0.6 and 0.8
        // for a curve. The end point is added exactly, not blended, so rounding cannot open the
        // contour.
        for (int step = 1; step < steps; ++step) {
            std::vector<Vec2> blend = points;
            for (; blend.size() > 1; blend.pop_back()) {
                for (std::size_t i = 0; i + 1 < blend.size(); ++i) {
                    blend[i] = Lerp(blend[i], blend[i + 1], static_cast<float>(step) / steps);
                }
            }
            LineTo(blend.front());
        }
        LineTo(points.back());
        return 0;
    }

    void LineTo(Vec2 to) {
        // An edge without length would make SignedDistance divide by zero.
        if (to != pen) edges.emplace_back(std::exchange(pen, to), to);
    }

    float scale;
    Vec2 pen{0};
    std::vector<std::pair<Vec2, Vec2>> edges;
};

}  // namespace

bool Has(char32_t code) {
    return typeface->Has(code);
}

float Advance(char32_t code) {
    // A character that the face lacks is stored under its own code, with the question mark's
    // advance.
    const auto [entry, isNew] = typeface->advances.try_emplace(code);
    if (isNew) entry->second = typeface->Load(code).metrics.horiAdvance * typeface->EmsPerUnit() + kTracking;
    return entry->second;
}

DistanceField MakeField(char32_t code) {
    const Contours contours(typeface->Load(code).outline, typeface->EmsPerUnit());
    // A space has no contours, and its bounds would be infinite.
    if (contours.IsEmpty()) return {};

    const Rect ink = contours.Bounds();
    // Rounded up to whole texels, with the ink kept in the middle. Ink of 0.5 by 0.7 ems needs 1.0
    // by 1.2 ems with its margins, so 48 by 57.6 texels, which becomes 48 by 58.
    const Vec2 texels = glm::ceil((ink.Size() + 2 * kFieldReach) * kTexelsPerEm);
    const Vec2 corner = ink.Center() - texels / (2 * kTexelsPerEm);
    DistanceField field{{corner, corner + texels / kTexelsPerEm}, ToInt(texels.x), ToInt(texels.y)};
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float distance = contours.SignedDistance(corner + (Vec2(x, y) + 0.5f) / kTexelsPerEm);
            // The edge lies at the middle of the range. A point 0.125 ems outside gives 0.25 *
            // 255, stored as 64.
            field.distances.push_back(RoundToInt(InverseLerp(-kFieldReach, kFieldReach, distance) * 255));
        }
    }
    return field;
}

}  // namespace engine::Font
