/*
 * Paints the effect shapes side by side into one texture and tells where each lies in it.
 * PaintSheet turns a place on the sheet into a shape and a point, and Coverage gives the opacity
 * there. EffectShapeUvs does the reverse, so both must agree on the cell width and on kFill.
 */
#include "engine/render/EffectShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Static.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Relies on Shadow being the last enumerator: a shape added after it would get no cell, and its
// rectangle would pass the right edge.
constexpr int kCells = static_cast<int>(EffectShape::Shadow) + 1;
constexpr int kCellPixels = 64;
// A clear rim keeps a shape from bleeding into its neighbours when it is drawn small.
constexpr float kFill = 0.875f;

// 1 up to `inner`, falling smoothly to 0 at `outer`.
float Within(float distance, float inner, float outer) {
    return 1 - glm::smoothstep(inner, outer, distance);
}

// The opacity at a point whose coordinates run from -1 to 1.
float Coverage(EffectShape shape, Vec2 point) {
    const float distance = glm::length(point);
    const Vec2 away = glm::abs(point);
    switch (shape) {
        case EffectShape::Soft:
            return Within(distance, 0.1f, 1);
        case EffectShape::Disc:
            return Within(distance, 0.88f, 1);
        case EffectShape::Square:
            return Within(std::max(away.x, away.y), 0.92f, 1);
        case EffectShape::Star:
            return Within(std::sqrt(away.x) + std::sqrt(away.y), 0.95f, 1.1f) * Within(distance, 0.9f, 1);
        case EffectShape::Ring:
            return Within(std::abs(distance - 0.86f), 0.06f, 0.14f);
        case EffectShape::Streak:
            return Within(glm::length(point * Vec2(4, 1)), 0.5f, 1);
        case EffectShape::Arrow:
            // A band along y = 0.4 - |x|, so the tip is at the top and both arms slope down from
            // it; the second factor ends the arms by |x| = 0.9.
            return Within(std::abs(point.y + away.x - 0.4f), 0.32f, 0.42f) * Within(away.x, 0.82f, 0.9f);
        case EffectShape::Shadow:
            return Within(distance, 0.6f, 1);
    }
    return 0;
}

Color PaintSheet(Vec2 uv) {
    const float column = uv.x * kCells;
    // At u = 0.3125 the column is 2.5, which is the middle of shape 2, Square. Dividing by kFill
    // takes the points in the rim past 1, to about 1.14, where the shapes have faded to nothing.
    const Vec2 point = (Vec2(glm::fract(column), uv.y) * 2.0f - 1.0f) / kFill;
    return {1, 1, 1, Coverage(static_cast<EffectShape>(static_cast<int>(column)), point)};
}

struct Sheet {
    Shared<Texture> texture = Texture::Painted(kCells * kCellPixels, kCellPixels, PaintSheet);
};
Static<Sheet> sheet;

}  // namespace

Shared<Texture> EffectShapeTexture() {
    return sheet->texture;
}

Rect EffectShapeUvs(EffectShape shape) {
    const Vec2 centre{(static_cast<float>(shape) + 0.5f) / kCells, 0.5f};
    const Vec2 half = Vec2(0.5f / kCells, 0.5f) * kFill;
    return {centre - half, centre + half};
}

}  // namespace engine
