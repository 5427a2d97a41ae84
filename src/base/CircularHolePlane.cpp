/*
 * Draws the ring and answers the point test from the same field, innerRadius, so what is seen and
 * what counts as safe change together. Setting or animating the radius first stops a running
 * animation, then writes the field and rebuilds the whole mesh. The plane enters itself with the
 * manager when enabled and again at its start, and leaves when disabled or destroyed.
 */
#include "base/CircularHolePlane.h"

#include "base/CircularHolePlaneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

// In world units: with a radius of 5, a point 5.2 from the centre still passes.
constexpr float kEdgeMargin = 0.2f;

}  // namespace

void CircularHolePlane::Start() {
    if (generateOnStart) GenerateMesh();
    // OnEnable has tried this already; the manager ignores a plane it holds, so the repeat matters
    // only where no manager was found then.
    RegisterWithManager();
}

void CircularHolePlane::RegisterWithManager() {
    if (const auto manager = CircularHolePlaneManager::Instance()) manager->RegisterSafeZone(this);
}

void CircularHolePlane::UnregisterWithManager() {
    if (const auto manager = CircularHolePlaneManager::Instance()) manager->UnregisterSafeZone(this);
}

bool CircularHolePlane::IsPointInSafeZone(Vec3 point) const {
    return Length(Flat(point - Owner().Position())) <= innerRadius + kEdgeMargin;
}

void CircularHolePlane::GenerateMesh() {
    std::vector<Vec3> vertices;
    std::vector<Vec2> uvs;
    // One step more than there are segments, so the seam gets its own closing pair of vertices: 64
    // segments make 65 pairs.
    for (int i = 0; i <= segments; ++i) {
        const float angle = static_cast<float>(i) / static_cast<float>(segments) * 2 * kPi;
        const Vec2 outwards{std::cos(angle), std::sin(angle)};
        for (const float radius : {outerRadius, InnerRadius()}) {
            vertices.emplace_back(outwards.x * radius, 0, outwards.y * radius);
            // Maps the ring's full width onto 0 to 1. At angle 0, the outer edge gets u = (1 + 1)
            // / 2 = 1.
            uvs.push_back((outwards * radius / outerRadius + 1.0f) / 2.0f);
        }
    }
    std::vector<int> triangles;
    // Outer vertices have even indices and inner ones odd, so each segment is two triangles; the
    // first is 0, 1, 2 and 1, 3, 2.
    for (int outer = 0; outer < 2 * segments; outer += 2) {
        triangles.insert(triangles.end(), {outer, outer + 1, outer + 2, outer + 1, outer + 3, outer + 2});
    }

    if (!planeMesh) {
        planeMesh = MakeShared<Mesh>();
        planeMesh->name = "CircularHolePlane";
    }
    planeMesh->Clear();
    planeMesh->SetVertices(vertices);
    planeMesh->SetTriangles(std::move(triangles));
    planeMesh->SetUVs(uvs);
    planeMesh->RecalculateNormals();
    if (meshFilter) meshFilter->mesh = planeMesh;
}

void CircularHolePlane::SetInnerRadius(float newRadius) {
    animation.Stop();
    innerRadius = newRadius;
    GenerateMesh();
}

void CircularHolePlane::AnimateInnerRadius(float targetRadius, Callback onComplete) {
    animation.Stop();
    animation = StartRoutine(Animate(targetRadius, std::move(onComplete)));
}

Routine CircularHolePlane::Animate(float targetRadius, Callback onComplete) {
    const float start = innerRadius;
    for (float elapsed = 0; elapsed < animationDuration;) {
        elapsed += Time::Delta();
        innerRadius = Lerp(start, targetRadius, elapsed / animationDuration);
        GenerateMesh();
        co_await NextFrame{};
    }
    // The last frame rarely ends exactly on the duration, so the target is set outright. A
    // duration of 0 skips the loop and lands here at once.
    innerRadius = targetRadius;
    GenerateMesh();
    OnRadiusAnimationComplete.Raise();
    if (onComplete) onComplete();
}
