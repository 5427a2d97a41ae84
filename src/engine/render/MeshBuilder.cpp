/*
 * Builds flat-shaded models by reducing shapes to loops of corners that are skinned together, or
 * to single faces. A shape is usually made around the origin in a builder of its own, where
 * AddFace drops repeated corners, finds the normal and cuts the polygon into triangles. Add then
 * carries the result into the receiving builder through Append, which applies matrix, colour and
 * finish. The winding of the corners decides which way a face looks, so every step that mirrors or
 * reverses has to keep it right. Collapsed edges and faces vanish in AddFace, which is why
 * pyramids, cones and poles need no code of their own.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// Corners closer than this count as one. It also bounds a model's height in ShadeFoot and,
// squared, the area of a face.
constexpr float kTiny = 1e-6f;
constexpr float kFullTurn = 360;
constexpr std::uint8_t kFull = 255;

// The direction of a yaw on the ground.
Vec3 Heading(float degrees) {
    // Yaw 0 is +z and 90 is +x, so growing angles run clockwise from above, as Circle and Arc
    // need.
    return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

// Clockwise from above. Starts half a side round, so that a flat side faces +z and the shape mirrors across x = 0.
std::vector<Vec3> Circle(float radius, float y, int sides) {
    // Four sides give yaws of 45, 135, 225 and 315 degrees, the same order of corners as
    // Rectangle.
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(Heading(kFullTurn * (i + 0.5f) / sides) * radius + Vec3(0, y, 0));
    return corners;
}

// Clockwise from above.
std::vector<Vec3> Rectangle(Vec2 half, float y) {
    return {{half.x, y, half.y}, {half.x, y, -half.y}, {-half.x, y, -half.y}, {-half.x, y, half.y}};
}

// Points out of the side from which the corners run clockwise; its length is twice the area.
Vec3 AreaNormal(const std::vector<Vec3>& corners) {
    // Sums a fan of signed triangles from the first corner. Where an outline bends inwards the
    // surplus cancels out, so concave faces work too. Fewer than three corners give zero.
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i) {
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return sum;
}

std::vector<Vec3> Reversed(std::vector<Vec3> corners) {
    std::reverse(corners.begin(), corners.end());
    return corners;
}

// Merges only neighbours, the last and first corner included. A quad whose upper edge has shrunk
// to a point becomes a triangle, and a circle of radius 0 becomes a single corner, which AddFace
// then drops.
std::vector<Vec3> WithoutRepeats(std::vector<Vec3> corners) {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kTiny; };
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
    return corners;
}

// Cuts a flat polygon, convex or not, into triangles by clipping one ear after another.
std::vector<int> Triangulate(const std::vector<Vec3>& corners, Vec3 normal) {
    // Positive where a, b, c run the same way round as the whole polygon, negative where the
    // outline bends inwards, zero on a straight line.
    const auto turn = [&](int a, int b, int c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    const auto around = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& ear) {
        const auto intrudes = [&](int other) {
            // A corner on the rim of the ear counts as inside. The ear's own corners are left out
            // by index, since they would always lie on the rim.
            return std::find(ear.begin(), ear.end(), other) == ear.end() && turn(ear[0], ear[1], other) >= 0 &&
                   turn(ear[1], ear[2], other) >= 0 && turn(ear[2], ear[0], other) >= 0;
        };
        return turn(ear[0], ear[1], ear[2]) > 0 && std::none_of(left.begin(), left.end(), intrudes);
    };

    std::vector<int> triangles;
    while (left.size() >= 3) {
        // If no ear is found, the search stops at the last corner and clips that one anyway. Each
        // round therefore removes one corner, the loop ends, and n corners give n - 2 triangles.
        std::size_t tip = 0;
        while (tip + 1 < left.size() && !isEar(around(tip))) ++tip;
        for (const int corner : around(tip)) triangles.push_back(corner);
        left.erase(left.begin() + tip);
    }
    return triangles;
}

// The (radius, y) points of a sphere's outline from a latitude up to the pole.
std::vector<Vec2> RoundProfile(float radius, float fromLatitude, int bands) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= bands; ++i) {
        const float latitude = glm::radians(fromLatitude + (90 - fromLatitude) * i / bands);
        const float across = std::cos(latitude);
        // The cosine of 90 degrees comes out slightly off zero. It is snapped before the radius is
        // applied, so that a pole shrinks to one point however large the sphere is.
        profile.push_back(Vec2(across < kTiny ? 0 : across, std::sin(latitude)) * radius);
    }
    return profile;
}

Mat4 MatrixOf(const ShapePlacement& placement) {
    return Compose(placement.at, Euler(placement.turn), placement.scale);
}

}  // namespace

MeshBuilder& MeshBuilder::Box(Vec3 size, const ShapePlacement& placement) {
    return TaperedBox(size, Vec2(1), placement);
}

MeshBuilder& MeshBuilder::BevelledBox(Vec3 size, float bevel, const ShapePlacement& placement) {
    const Vec3 half = size / 2.0f;
    // With a half size of 1 and a bevel of 0.25, the corner (1, 1, 1) becomes (1, 0.75, 0.75),
    // (0.75, 1, 0.75) and (0.75, 0.75, 1). A bevel of 0 makes the three coincide, so that only the
    // six faces survive. One beyond half the size is held at the middle.
    const Vec3 inner = glm::max(half - bevel, Vec3(0));
    // Each corner of the box is cut into three points, one on the face of each axis.
    const auto point = [&](Vec3 signs, int axis) {
        Vec3 offset = inner;
        offset[axis] = half[axis];
        return signs * offset;
    };

    MeshBuilder shape;
    for (int axis = 0; axis < 3; ++axis) {
        const int next = (axis + 1) % 3;
        // Fills all three signs with `third`, then overwrites two, which leaves `third` on the
        // remaining axis whichever axis is being worked on.
        const auto corner = [&](float along, float second, float third) {
            Vec3 signs{third};
            signs[axis] = along;
            signs[next] = second;
            return signs;
        };
        for (const float side : {-1.0f, 1.0f}) {
            shape.AddConvexFace({point(corner(side, -1, -1), axis), point(corner(side, -1, 1), axis),
                                 point(corner(side, 1, 1), axis), point(corner(side, 1, -1), axis)});
            for (const float edge : {-1.0f, 1.0f}) {
                // The strip along the edge shared by `axis` and `next`. Pairing each axis only
                // with its successor visits each of the 12 edges once: 3 pairs times 4 sign
                // combinations.
                const Vec3 from = corner(side, edge, -1);
                const Vec3 to = corner(side, edge, 1);
                shape.AddConvexFace({point(from, axis), point(to, axis), point(to, next), point(from, next)});
            }
        }
    }
    for (const float y : {-1.0f, 1.0f}) {
        // The rectangle serves as a list of signs here, not as a face. The winding of these
        // triangles changes from corner to corner, so AddConvexFace has to settle it.
        for (const Vec3& signs : Rectangle(Vec2(1), y)) {
            shape.AddConvexFace({point(signs, 0), point(signs, 1), point(signs, 2)});
        }
    }
    return Add(shape, placement);
}

MeshBuilder& MeshBuilder::TaperedBox(Vec3 size, Vec2 topScale, const ShapePlacement& placement) {
    const Vec2 half = Vec2(size.x, size.z) / 2.0f;
    // A top scale of 0 on an axis makes corners of the upper loop coincide. The sides then lose a
    // corner or disappear, and the top face has no area and is dropped.
    return AddSkin({Rectangle(half, -size.y / 2), Rectangle(half * topScale, size.y / 2)}, Ends::Closed, placement);
}

MeshBuilder& MeshBuilder::Wedge(Vec3 size, const ShapePlacement& placement) {
    const Vec3 half = size / 2.0f;
    // The upper loop is squeezed to a line above the +z edge but keeps four corners, because
    // AddSkin pairs loops by index. The two sides across x become triangles: 2 for them, 2 each
    // for slope, back and bottom, 8 in all.
    Loop ridge = Rectangle({half.x, 0}, half.y);
    for (Vec3& corner : ridge) corner.z = half.z;
    return AddSkin({Rectangle({half.x, half.z}, -half.y), ridge}, Ends::Closed, placement);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, const ShapePlacement& placement, int sides) {
    return TaperedCylinder(radius, radius, height, placement, sides);
}

MeshBuilder& MeshBuilder::TaperedCylinder(float bottomRadius, float topRadius, float height,
                                          const ShapePlacement& placement, int sides) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, placement, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, const ShapePlacement& placement, int sides) {
    return TaperedCylinder(radius, 0, height, placement, sides);
}

MeshBuilder& MeshBuilder::Rod(Vec3 from, Vec3 to, float radius, const ShapePlacement& placement, int sides) {
    const Vec3 span = to - from;
    // Pitch is the lean away from +y, yaw the direction of that lean. A span along +x gives 90 and
    // 90, one straight up gives 0 and 0.
    const float pitch = glm::degrees(std::atan2(std::hypot(span.x, span.z), span.y));
    const float yaw = glm::degrees(std::atan2(span.x, span.z));
    const ShapePlacement between{.at = (from + to) / 2.0f, .turn = {pitch, yaw, 0}};
    // The cylinder lies between the points in a builder of its own, so `placement` moves, turns
    // and mirrors both ends together.
    return Add(MeshBuilder().Cylinder(radius, glm::length(span), between, sides), placement);
}

MeshBuilder& MeshBuilder::Sphere(float radius, const ShapePlacement& placement, int sides, int bands) {
    return Lathe(RoundProfile(radius, -90, bands), placement, sides);
}

MeshBuilder& MeshBuilder::Dome(float radius, const ShapePlacement& placement, int sides, int bands) {
    return Lathe(RoundProfile(radius, 0, bands), placement, sides);
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeRadius, const ShapePlacement& placement, int segments,
                                int sides) {
    return Arc(radius, tubeRadius, kFullTurn, placement, segments, sides);
}

MeshBuilder& MeshBuilder::Arc(float radius, float tubeRadius, float degrees, const ShapePlacement& placement,
                              int segments, int sides) {
    std::vector<Loop> loops;
    for (int i = 0; i <= segments; ++i) {
        const Vec3 outwards = Heading(degrees * i / segments);
        Loop loop = Circle(tubeRadius, 0, sides);
        // Stands the flat circle upright: its x becomes the distance from the ring's centre, its z
        // becomes height.
        for (Vec3& corner : loop) corner = outwards * (radius + corner.x) + Vec3(0, corner.z, 0);
        // A negative sweep advances the other way, which would turn the tube inside out if the
        // loops kept their direction.
        loops.push_back(degrees < 0 ? Reversed(loop) : loop);
    }
    // After a full turn the last loop lies on the first, and end faces would be hidden inside the
    // tube.
    return AddSkin(loops, std::abs(degrees) < kFullTurn ? Ends::Closed : Ends::Open, placement);
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vec2>& profile, const ShapePlacement& placement, int sides) {
    std::vector<Loop> loops;
    // A point with radius 0 gives a loop that collapses, so a profile that starts or ends on the
    // axis closes in a tip and gets no end face.
    for (const Vec2& point : profile) loops.push_back(Circle(point.x, point.y, sides));
    return AddSkin(loops, Ends::Closed, placement);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, const ShapePlacement& placement) {
    Loop back;
    for (const Vec2& point : outline) back.emplace_back(point, -depth / 2);
    // AddSkin needs loops that run clockwise as seen from beyond the front, which means a normal
    // towards +z. Turning the outline here is what lets callers list it in either direction.
    if (AreaNormal(back).z < 0) back = Reversed(back);
    Loop front = back;
    for (Vec3& corner : front) corner.z = depth / 2;
    return AddSkin({back, front}, Ends::Closed, placement);
}

MeshBuilder& MeshBuilder::Plane(Vec2 size, const ShapePlacement& placement) {
    // Mapped before it is placed, so that the texture coordinates don't depend on scale or
    // position. The separate builder matters too, as MapFromAbove rewrites every vertex it finds.
    return Add(MeshBuilder().Face(Rectangle(size / 2.0f, 0)).MapFromAbove(size), placement);
}

MeshBuilder& MeshBuilder::Disc(float radius, const ShapePlacement& placement, int sides) {
    return Add(MeshBuilder().Face(Circle(radius, 0, sides)).MapFromAbove(Vec2(2 * radius)), placement);
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, const ShapePlacement& placement, int sides) {
    MeshBuilder shape;
    // The outer loop comes first so that the quads face up; the other order would face them down.
    shape.AddSkin({Circle(outerRadius, 0, sides), Circle(innerRadius, 0, sides)}, Ends::Open, {});
    return Add(shape.MapFromAbove(Vec2(2 * outerRadius)), placement);
}

MeshBuilder& MeshBuilder::Face(const std::vector<Vec3>& corners, const ShapePlacement& placement) {
    MeshBuilder shape;
    shape.AddFace(corners);
    return Add(shape, placement);
}

MeshBuilder& MeshBuilder::Add(const MeshBuilder& model, const ShapePlacement& placement) {
    // Append reads the model while it grows this builder's vectors, so a model added to itself has
    // to be copied first.
    if (&model == this) return Add(MeshBuilder(model), placement);
    const Mat4 matrix = MatrixOf(placement);
    Append(model, matrix, placement);
    // The mirror is applied after the placement, hence across x = 0 of the receiving model: a
    // shape at x = 0.2 gets its twin at -0.2. A shape centred on x = 0 is simply doubled.
    if (placement.mirror) Append(model, glm::scale(Mat4(1), Vec3(-1, 1, 1)) * matrix, placement);
    return *this;
}

MeshBuilder& MeshBuilder::ShadeFoot(float darkening) {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const Vertex& vertex : vertices) {
        bottom = std::min(bottom, vertex.position.y);
        top = std::max(top, vertex.position.y);
    }
    for (Vertex& vertex : vertices) {
        // Glowing vertices keep their colour, though they still count towards the height measured
        // above.
        if (vertex.glow) continue;
        // With a darkening of 0.25 and a model from y = 0 to 2, the shade is 0.75 at the foot,
        // 0.875 halfway and 1 at the top. A flat model stays as it is, because the distance from
        // its top is 0. Calling this twice darkens twice.
        const float shade = 1 - darkening * (top - vertex.position.y) / std::max(top - bottom, kTiny);
        vertex.color = Pixel::From(vertex.color.ToColor().Shaded(shade));
    }
    return *this;
}

Shared<Mesh> MeshBuilder::Build() const {
    // Copies the arrays, so the builder can be extended and built again without touching this
    // mesh.
    return MakeShared<Mesh>(vertices, triangles);
}

void MeshBuilder::AddFace(const Loop& outline) {
    const Loop corners = WithoutRepeats(outline);
    const Vec3 area = AreaNormal(corners);
    // Also keeps normalize from dividing by zero for points and lines.
    if (glm::length(area) < kTiny * kTiny) return;
    const Vec3 normal = glm::normalize(area);
    const int first = static_cast<int>(vertices.size());
    // Corners are never shared between faces. Each face brings its own with a single normal, which
    // gives the flat shading.
    for (const Vec3& corner : corners) vertices.push_back({.position = corner, .normal = normal});
    for (const int index : Triangulate(corners, normal)) triangles.push_back(first + index);
}

// For a solid around the origin: the face is turned outwards whichever way its corners run.
void MeshBuilder::AddConvexFace(const Loop& corners) {
    // All corners of a flat face give the same sign here, so testing the first is enough. A
    // negative one means that the normal points back to the origin.
    AddFace(glm::dot(AreaNormal(corners), corners.front()) < 0 ? Reversed(corners) : corners);
}

// Joins each loop to the next. The loops run clockwise as seen from beyond the last one.
MeshBuilder& MeshBuilder::AddSkin(const std::vector<Loop>& loops, Ends ends, const ShapePlacement& placement) {
    MeshBuilder shape;
    // Corners are joined by index, so all loops need the same number of them. An eight-sided
    // cylinder gets 16 triangles around it and 6 at each end, 28 in all.
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const Loop& below = loops[level - 1];
        const Loop& above = loops[level];
        for (std::size_t i = 0; i < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            shape.AddFace({below[i], below[next], above[next], above[i]});
        }
    }
    if (ends == Ends::Closed && !loops.empty()) {
        // The first end faces away from the last, so its corners must run the other way.
        shape.AddFace(Reversed(loops.front()));
        shape.AddFace(loops.back());
    }
    return Add(shape, placement);
}

MeshBuilder& MeshBuilder::MapFromAbove(Vec2 size) {
    // For a size of (4, 2), the corner at x = 2, z = -1 maps to (1, 0).
    for (Vertex& vertex : vertices) vertex.uv = Vec2(vertex.position.x, vertex.position.z) / size + 0.5f;
    return *this;
}

void MeshBuilder::Append(const MeshBuilder& model, const Mat4& matrix, const ShapePlacement& placement) {
    const glm::mat3 axes(matrix);
    // Negative when an odd number of axes is flipped, so a negative scale and a mirrored copy
    // together cancel out.
    const bool mirrored = glm::determinant(axes) < 0;
    // Unlike the inverse, the cofactors still turn normals when a shape is squashed flat.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));

    const int first = static_cast<int>(vertices.size());
    for (Vertex vertex : model.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        // Cofactors carry the sign of the determinant, so without the factor of -1 a mirrored
        // shape would have its normals pointing inwards.
        const Vec3 normal = cofactors * vertex.normal * (mirrored ? -1.0f : 1.0f);
        // A side squashed to nothing has no direction left and keeps the normal it had.
        if (glm::length(normal) > 0) vertex.normal = glm::normalize(normal);
        vertex.color = Pixel::From(vertex.color.ToColor() * placement.color);
        // Plain clears nothing, so parts of a nested model keep the accent or glow they were given
        // earlier.
        if (placement.finish == Finish::Accent) vertex.accent = kFull;
        if (placement.finish == Finish::Glow) vertex.glow = kFull;
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < model.triangles.size(); i += 3) {
        triangles.push_back(first + model.triangles[i]);
        // Mirroring reverses the winding; swapping two corners restores it, so that (0, 1, 2) is
        // stored as (0, 2, 1).
        triangles.push_back(first + model.triangles[i + (mirrored ? 2 : 1)]);
        triangles.push_back(first + model.triangles[i + (mirrored ? 1 : 2)]);
    }
}

}  // namespace engine
