#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

// A box, sphere or capsule placed in the world, and the geometric questions physics asks of it.
class Shape {
public:
    // Where a ray meets the surface.
    struct Contact {
        float distance = 0;
        Vec3 normal{0};
    };

    Shape() = default;
    static Shape Box(Vec3 center, Vec3 halfSize, Quat rotation);
    static Shape Sphere(Vec3 center, float radius);
    // Everything within `radius` of a segment that runs `halfLength` up and down the rotated y axis.
    static Shape Capsule(Vec3 center, float radius, float halfLength, Quat rotation);

    Vec3 Center() const { return center; }
    // Half the size of the axis-aligned box around the shape.
    Vec3 Extents() const { return extents; }

    // A point inside the shape is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    bool Overlaps(const Shape& other) const;
    // `direction` has length 1. A ray that starts inside the shape misses it.
    std::optional<Contact> Raycast(Vec3 origin, Vec3 direction, float maxDistance) const;

private:
    enum class Kind { Sphere, Capsule, Box };

    // The core is the shape without its radius: a point, a segment or the whole box.
    Vec3 ClosestCorePoint(Vec3 point) const;
    float CoreDistance(const Shape& other) const;
    std::optional<Contact> RaycastBox(Vec3 origin, Vec3 direction, float maxDistance) const;
    std::optional<Contact> RaycastRound(Vec3 origin, Vec3 direction, float maxDistance) const;

    Kind kind = Kind::Sphere;
    Vec3 center{0};
    Vec3 extents{0};
    float radius = 0;
    Vec3 halfSize{0};  // Along the shape's own axes; a capsule's core runs along its y.
    Quat rotation{1, 0, 0, 0};
};

}  // namespace engine
