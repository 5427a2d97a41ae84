/*
 * Gathers a frame's meshes, quads and ribbons into batches that can be drawn together. AddMesh and
 * AddQuad first drop what is invisible or outside the View, then append to the batch that BatchFor
 * or VerticesFor finds or starts. Quads and ribbons share vertex batches, and so must write their
 * four corners in the same order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// With premultiplied colours, leaving out the alpha is all it takes to add light instead of covering.
Pixel Ink(const Color& color, bool additive) {
    // Clamped before it multiplies the colour. Red at alpha 0.5 is stored as 128, 0, 0, 128, or
    // with an alpha of 0 when additive.
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    return Pixel::From({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
}

}  // namespace

float LargestScale(const Mat4& matrix) {
    const auto squared = [&](int axis) { return glm::dot(matrix[axis], matrix[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

View::View(const Mat4& matrix, Vec3 eye, Quat rotation)
    : viewProjection(matrix),
      position(eye),
      right(rotation * Vec3(1, 0, 0)),
      up(rotation * Vec3(0, 1, 0)),
      forward(rotation * Vec3(0, 0, 1)) {
    // GLM stores columns, so the transpose gives the rows. A point is in view where -w <= x <= w,
    // and likewise for y and z; each half of that is one plane, row 3 plus or minus the axis row,
    // facing inwards.
    const Mat4 rows = glm::transpose(matrix);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    // With normals of length 1 the dot product in Sees is a distance in world units, comparable
    // with a radius.
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

bool View::Sees(Vec3 centre, float radius) const {
    // A sphere counts as seen until it lies wholly behind one plane: 2 units outside with a radius
    // of 3 still passes. Near a corner of the view some unseen spheres pass too, which costs only
    // a needless draw.
    return std::all_of(planes.begin(), planes.end(),
                       [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

Look Look::Of(const Material& material, const PropertyBlock& overrides) {
    const Color tint = overrides.FindColor(kColorProperty).value_or(material.color);
    const float speed = overrides.FindFloat(kSpeedProperty).value_or(material.GetFloat(kSpeedProperty));
    const Shared<Texture> texture = overrides.GetTexture(kTextureProperty);
    const bool additive = material.shading == Shading::Additive;
    return {
        .surface = {.texture = texture ? texture : material.texture,
                    .uvTransform = {material.tiling, -glm::fract(speed * Time::Now()), 0},
                    .blended = material.transparent || additive || tint.a < 1,
                    .doubleSided = material.doubleSided,
                    .layered = material.layered,
                    .sortingOrder = material.sortingOrder},
        .paint = {.tint = {tint.r, tint.g, tint.b, std::min(tint.a, 1.0f)},
                  .accent = {material.accent.r, material.accent.g, material.accent.b},
                  .saturation = material.saturation,
                  .glow = material.shading == Shading::Lit ? material.glow : 1,
                  .additive = additive ? 1.0f : 0.0f},
    };
}

Vec3 Instance::Transform(Vec3 point) const {
    const Vec4 local(point, 1);
    return {glm::dot(rows[0], local), glm::dot(rows[1], local), glm::dot(rows[2], local)};
}

void DrawList::AddMesh(const Shared<Mesh>& mesh, const Mat4& matrix, const Look& look) {
    if (!mesh || mesh->TriangleCount() == 0 || look.paint.tint.a <= 0) return;
    // Half the box's diagonal, grown by the largest scale, is the radius of the sphere tested
    // around the box's centre.
    const float radius = glm::distance(mesh->Min(), mesh->Max()) / 2 * LargestScale(matrix);
    if (radius <= 0 || !view.Sees(matrix * Vec4((mesh->Min() + mesh->Max()) / 2.0f, 1), radius)) return;

    Surface surface = look.surface;
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles. It is part of the surface, so mirrored instances get a batch of their own.
    surface.mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const Mat4 rows = glm::transpose(matrix);
    BatchFor(mesh, surface).instances.push_back({{rows[0], rows[1], rows[2]}, look.paint});
}

void DrawList::AddQuad(const Brush& brush, Vec3 centre, Vec3 halfRight, Vec3 halfUp, const Color& color) {
    // The two half sides added up are never shorter than half the diagonal, so no corner reaches
    // outside the sphere.
    if (color.a <= 0 || !view.Sees(centre, glm::length(halfRight) + glm::length(halfUp))) return;
    const Pixel ink = Ink(color, brush.additive);
    const Rect& uvs = brush.uvs;
    std::vector<QuadVertex>& vertices = VerticesFor(brush);
    vertices.push_back({centre - halfRight - halfUp, uvs.min, ink});
    vertices.push_back({centre - halfRight + halfUp, {uvs.min.x, uvs.max.y}, ink});
    vertices.push_back({centre + halfRight + halfUp, uvs.max, ink});
    vertices.push_back({centre + halfRight - halfUp, {uvs.max.x, uvs.min.y}, ink});
}

void DrawList::AddRibbon(const Brush& brush, std::span<const RibbonPoint> points, bool flat) {
    if (points.size() < 2) return;
    const auto edge = [&](std::size_t i, float side) -> QuadVertex {
        const RibbonPoint& point = points[i];
        // Inner points take their direction from the neighbour before to the one after, end points
        // from their single neighbour. Both quads at a point thus share one edge and leave no gap.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        // A flat ribbon spreads level with the ground; any other turns its width square to the
        // line of sight.
        const Vec3 across = Normalized(glm::cross(along, flat ? Vec3(0, 1, 0) : view.position - point.position));
        return {point.position + across * (side * point.width / 2),
                {point.u, side < 0 ? brush.uvs.min.y : brush.uvs.max.y},
                Ink(point.color, brush.additive)};
    };
    std::vector<QuadVertex>& vertices = VerticesFor(brush);
    for (std::size_t i = 1; i < points.size(); ++i) {
        vertices.insert(vertices.end(), {edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
    }
}

MeshBatch& DrawList::BatchFor(const Shared<Mesh>& mesh, const Surface& surface) {
    // Meshes are told apart by fingerprint alone, so equal ones share the batch of whichever came
    // first. Indices are kept because they stay right as meshBatches grows.
    std::vector<std::size_t>& candidates = batchesByFingerprint[mesh->Fingerprint()];
    for (const std::size_t index : candidates) {
        if (meshBatches[index].surface == surface) return meshBatches[index];
    }
    candidates.push_back(meshBatches.size());
    return meshBatches.emplace_back(MeshBatch{mesh, surface, {}});
}

std::vector<QuadVertex>& DrawList::VerticesFor(const Brush& brush) {
    const Shared<Texture> texture = brush.texture ? brush.texture : Texture::White();
    for (QuadBatch& batch : quadBatches) {
        // The additive flag need not match, since Ink has already put it into the vertices' alpha.
        if (batch.texture == texture && batch.sortingOrder == brush.sortingOrder) return batch.vertices;
    }
    return quadBatches.emplace_back(QuadBatch{texture, brush.sortingOrder, {}}).vertices;
}

}  // namespace engine
