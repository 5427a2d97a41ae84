/*
 * Answers ray and overlap queries by passing them to the one CollisionWorld and turning the
 * handles it returns into collider references. It also drives the bodies through each fixed step:
 * FinishStep advances them first and lets the tracker look for contacts after that, so the trigger
 * hooks hear of the overlaps the step has led to.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Static.h"
#include "engine/physics/Body.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/TriggerTracker.h"

namespace engine::Physics {
namespace {

Static<TriggerTracker> triggers;

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask mask) {
    CollisionWorld& world = CollisionWorld::Get();
    std::vector<Ref<Collider>> colliders;
    for (const auto handle : world.Overlap(shape, mask)) colliders.emplace_back(world.Find(handle));
    return colliders;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    // Gathers the whole sorted list and keeps its front, so this costs as much as RaycastAll.
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    // With a direction of length 1, distances along the ray are world units: a direction of (0, 0,
    // 2) with a `maxDistance` of 5 reaches 5 units, not 10.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == kZero || maxDistance <= 0) return {};
    CollisionWorld& world = CollisionWorld::Get();
    std::vector<RayHit> hits;
    for (const auto& [handle, contact] : world.CastRay(unit, maxDistance, mask)) {
        hits.push_back({world.Find(handle), unit.At(contact.distance), contact.normal, contact.distance});
    }
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    return Overlap(Shape::Sphere(center, radius), mask);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask) {
    return Overlap(Shape::Box(center, halfSize, rotation), mask);
}

void SetLayersMeet(Layer a, Layer b, bool meet) {
    CollisionWorld::Get().SetLayersMeet(a, b, meet);
}

void ClearLayerMatrix() {
    CollisionWorld::Get().ClearLayerMatrix();
}

void BeginStep() {
    Body::All().ForEach([](Body& body) { body.BeginStep(); });
}

void FinishStep(float seconds) {
    Body::All().ForEach([=](Body& body) { body.Advance(seconds); });
    triggers->Step(CollisionWorld::Get());
}

void Interpolate(float share) {
    Body::All().ForEach([=](Body& body) { body.Interpolate(share); });
}

}  // namespace engine::Physics
