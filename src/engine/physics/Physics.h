#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

// Questions about the enabled colliders, triggers included, as they stand at this moment.
namespace Physics {

// The nearest hit. The direction need not have length 1; a zero direction hits nothing, and a collider that the ray
// starts inside is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::All());
// Every hit, nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = LayerMask::All());

// The colliders that touch a shape, in the order they were switched on.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = kNoRotation,
                                      LayerMask mask = LayerMask::All());

// The layer matrix decides which layers' colliders raise trigger hooks on each other; queries ignore it. At first all
// layers meet. Every pair that is ruled out saves time, so content clears the matrix and names the pairs it needs.
void SetLayersMeet(Layer a, Layer b, bool meet = true);
void ClearLayerMatrix();

// For the frame loop: each fixed step is `BeginStep`, the physics-step hooks, `FinishStep`. After the frame's last
// step `Interpolate` gets the share of a step that is left over.
void BeginStep();
void FinishStep(float seconds);
void Interpolate(float share);

}  // namespace Physics
}  // namespace engine
