#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

// Gives its object a shape that follows the object's position, rotation and scale, on the object's layer:
//
//     gate.Add<BoxCollider>().SetSize({1, 2, 0.2f}).SetCenter({0, 1, 0}).SetTrigger();
//
// When two colliders overlap, at least one is a trigger and their layers meet, the components of both objects get
// `OnTriggerEnter`, then `OnTriggerStay` in each later physics step, then `OnTriggerExit`. No `Body` is needed.
// Switching a collider off raises no exit; switching it on again raises a fresh enter.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger; }
    Collider& SetTrigger(bool value = true);
    // The shape's middle in the object's own space.
    Vec3 Center() const { return center; }
    Collider& SetCenter(Vec3 value);

    Bounds WorldBounds() const;
    // A point inside the collider is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }
    Shape WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual Shape ShapeAt(Vec3 worldCenter, Quat rotation, Vec3 scale) const = 0;
    void Changed();

private:
    Vec3 center{0};
    bool trigger = false;
    std::optional<int> proxy;  // Its place in the collision world while it is enabled.
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size; }
    BoxCollider& SetSize(Vec3 value);

private:
    Shape ShapeAt(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

    Vec3 size{1};
};

// Grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    SphereCollider& SetRadius(float value);

private:
    Shape ShapeAt(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

    float radius = 0.5f;
};

// Stands along its object's y axis. The height includes both round ends.
class CapsuleCollider : public Collider {
public:
    float Radius() const { return radius; }
    CapsuleCollider& SetRadius(float value);
    float Height() const { return height; }
    CapsuleCollider& SetHeight(float value);

private:
    Shape ShapeAt(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

}  // namespace engine
