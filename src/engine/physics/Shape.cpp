/*
 * Describes each shape as a core with a radius around it, so that a few routines serve boxes,
 * spheres and capsules alike. The functions that build a shape also work out its extents, which
 * Overlaps uses to turn away distant pairs before it measures the cores. Rays take one of two
 * ways: a box, whose radius is zero, is clipped against its faces, while round shapes are
 * approached in steps through ClosestCorePoint.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kSurfaceTolerance = 1e-4f;
constexpr int kMaxRaySteps = 32;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(Quat rotation, Vec3 position) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

}  // namespace

Shape Shape::Box(Vec3 center, Vec3 halfSize, Quat rotation) {
    Shape box;
    box.kind = Kind::Box;
    box.center = center;
    box.halfSize = glm::abs(halfSize);
    box.rotation = rotation;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each rotated axis adds its own reach along the world's axes. Half sizes of (2, 1, 1) turned
    // 90 degrees about z give extents of (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) box.extents += glm::abs(axes[axis]) * box.halfSize[axis];
    return box;
}

Shape Shape::Sphere(Vec3 center, float radius) {
    Shape sphere;
    sphere.center = center;
    sphere.radius = std::max(radius, 0.0f);
    sphere.extents = Vec3(sphere.radius);
    return sphere;
}

Shape Shape::Capsule(Vec3 center, float radius, float halfLength, Quat rotation) {
    Shape capsule = Sphere(center, radius);
    // Without a length it stays a sphere, which spares Overlaps the Bullet solver.
    if (halfLength <= 0) return capsule;
    capsule.kind = Kind::Capsule;
    capsule.halfSize = {0, halfLength, 0};
    capsule.rotation = rotation;
    capsule.extents += glm::abs(rotation * capsule.halfSize);
    return capsule;
}

Vec3 Shape::ClosestCorePoint(Vec3 point) const {
    if (kind == Kind::Sphere) return center;
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const Vec3 clamped = glm::clamp(local, -halfSize, halfSize);
    // A point within the core comes back untouched instead of being rotated there and back, so
    // rounding cannot shift it.
    return clamped == local ? point : center + rotation * clamped;
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    const Vec3 core = ClosestCorePoint(point);
    const float distance = glm::distance(core, point);
    // The radius is never negative, so a distance of zero takes the first branch and is never
    // divided by.
    return distance <= radius ? point : core + (point - core) * (radius / distance);
}

float Shape::CoreDistance(const Shape& other) const {
    // A capsule's core is a box with no width, so one pair of Bullet shapes serves every case.
    btBoxShape own(ToBullet(halfSize));
    btBoxShape theirs(ToBullet(other.halfSize));
    // Bullet gives boxes a margin of its own. At zero the solver measures between the bare cores,
    // and Overlaps alone accounts for the radii.
    own.setMargin(0);
    theirs.setMargin(0);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&own, ToBullet(rotation, center), &theirs,
                                                 ToBullet(other.rotation, other.center), {1, 0, 0}, result);
    // Cores that Bullet does not find apart count as zero distance, which is within any reach.
    return apart ? result.distance : 0;
}

bool Shape::Overlaps(const Shape& other) const {
    if (glm::any(glm::greaterThan(glm::abs(center - other.center), extents + other.extents))) return false;
    const float reach = radius + other.radius;
    if (kind == Kind::Sphere) return SqrLength(other.ClosestCorePoint(center) - center) <= reach * reach;
    // The swap puts the sphere first, so the branch above settles it and the call goes no deeper.
    // Only pairs without a sphere get to the solver.
    if (other.kind == Kind::Sphere) return other.Overlaps(*this);
    return CoreDistance(other) <= reach;
}

std::optional<Shape::Contact> Shape::Raycast(Vec3 origin, Vec3 direction, float maxDistance) const {
    return kind == Kind::Box ? RaycastBox(origin, direction, maxDistance)
                             : RaycastRound(origin, direction, maxDistance);
}

std::optional<Shape::Contact> Shape::RaycastBox(Vec3 origin, Vec3 direction, float maxDistance) const {
    const Vec3 from = glm::conjugate(rotation) * (origin - center);
    const Vec3 along = glm::conjugate(rotation) * direction;
    // The ray is inside the box from the last entry to the first exit over the three pairs of
    // faces. From 3 units before the centre of a box of half size 1, head on, it enters at 2 and
    // leaves at 4. From within the box every entry is negative, so `enter` stays below zero and
    // the ray misses.
    float enter = -1;
    float leave = maxDistance;
    Vec3 face{0};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < kTiny) {
            // A ray parallel to these two faces never crosses them: outside them it misses,
            // between them the other axes decide.
            if (std::abs(from[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float nearSide = along[axis] > 0 ? -1.0f : 1.0f;
        const float toNearSide = (nearSide * halfSize[axis] - from[axis]) / along[axis];
        leave = std::min(leave, (-nearSide * halfSize[axis] - from[axis]) / along[axis]);
        if (toNearSide > enter) {
            enter = toNearSide;
            face = Vec3(0);
            face[axis] = nearSide;
        }
    }
    if (enter < 0 || enter > leave) return std::nullopt;
    return Contact{enter, rotation * face};
}

// Advances to the plane that touches the shape nearest to the ray's tip, until the tip is on the surface.
std::optional<Shape::Contact> Shape::RaycastRound(Vec3 origin, Vec3 direction, float maxDistance) const {
    float travelled = 0;
    for (int step = 0; step < kMaxRaySteps && travelled <= maxDistance; ++step) {
        const Vec3 tip = origin + direction * travelled;
        const Vec3 outward = tip - ClosestCorePoint(tip);
        const float gap = glm::length(outward) - radius;
        // Only the first step can tell that the ray starts inside. Later a gap just below zero is
        // rounding, and counts as a hit.
        if (step == 0 && gap <= 0) break;
        const Vec3 normal = Normalized(outward);
        if (gap < kSurfaceTolerance) return Contact{travelled, normal};
        const float approach = -glm::dot(direction, normal);
        if (approach < kTiny) break;
        // The shape is convex and lies wholly behind the plane, so this step cannot jump past the
        // surface. With a gap of 1 and an approach of 0.5 the tip moves on by 2.
        travelled += gap / approach;
    }
    return std::nullopt;
}

}  // namespace engine
