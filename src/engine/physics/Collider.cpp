/*
 * Turns an object's transform and a collider's own sizes into a world-space shape, and keeps the
 * collider listed in the collision world while it is enabled. The setters call `Changed`, which
 * refreshes that entry at once; a moved object is instead noticed by the collision world at its
 * next search.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Object.h"

namespace engine {

Collider& Collider::SetTrigger(bool value) {
    trigger = value;
    Changed();
    return *this;
}

Collider& Collider::SetCenter(Vec3 value) {
    center = value;
    Changed();
    return *this;
}

Shape Collider::WorldShape() const {
    // The scale loses its sign so that a mirrored object does not give negative sizes.
    return ShapeAt(Owner().ToWorld(center), Owner().Rotation(), glm::abs(Owner().WorldScale()));
}

Bounds Collider::WorldBounds() const {
    const Shape shape = WorldShape();
    return {shape.Center() - shape.Extents(), shape.Center() + shape.Extents()};
}

void Collider::OnEnable() {
    proxy = CollisionWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    CollisionWorld::Get().Remove(*proxy);
    // Without a proxy, `Changed` does nothing; enabling adds the collider afresh with its current
    // values.
    proxy.reset();
}

void Collider::Changed() {
    if (proxy) CollisionWorld::Get().Refresh(*proxy);
}

BoxCollider& BoxCollider::SetSize(Vec3 value) {
    size = value;
    Changed();
    return *this;
}

Shape BoxCollider::ShapeAt(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
    return Shape::Box(worldCenter, size * scale / 2.0f, rotation);
}

SphereCollider& SphereCollider::SetRadius(float value) {
    radius = value;
    Changed();
    return *this;
}

Shape SphereCollider::ShapeAt(Vec3 worldCenter, Quat /*rotation*/, Vec3 scale) const {
    // A scale of (1, 3, 2) takes a radius of 0.5 to 1.5.
    return Shape::Sphere(worldCenter, radius * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider& CapsuleCollider::SetRadius(float value) {
    radius = value;
    Changed();
    return *this;
}

CapsuleCollider& CapsuleCollider::SetHeight(float value) {
    height = value;
    Changed();
    return *this;
}

Shape CapsuleCollider::ShapeAt(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
    // The round end comes off the half height: at scale 1 the defaults leave 2 / 2 - 0.5 = 0.5 for
    // half the straight part.
    const float worldRadius = radius * std::max(scale.x, scale.z);
    return Shape::Capsule(worldCenter, worldRadius, height * scale.y / 2 - worldRadius, rotation);
}

}  // namespace engine
