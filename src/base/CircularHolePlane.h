#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

// The dark ground outside a safe zone: a flat ring whose hole is the zone.
class CircularHolePlane : public engine::Component {
public:
    // The hole is built at this fraction of its radius, so the object needs this scale to show the zone truly.
    static constexpr float kDrawnScale = 5;

    // In the mesh's own units.
    float outerRadius = 20;
    // In world units.
    float innerRadius = 5;
    int segments = 64;
    bool generateOnStart = true;
    float animationDuration = 1;
    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::Event<> OnRadiusAnimationComplete;

    // The hole's radius in the mesh's own units.
    float InnerRadius() const { return innerRadius / kDrawnScale; }
    // Height does not count, and the edge is a little forgiving.
    bool IsPointInSafeZone(engine::Vec3 point) const;

    void GenerateMesh();
    // Each of these two cuts off a running animation, without its completion.
    void SetInnerRadius(float newRadius);
    void AnimateInnerRadius(float targetRadius, engine::Callback onComplete);

    void RegisterWithManager();
    void UnregisterWithManager();

private:
    void OnEnable() override { RegisterWithManager(); }
    void Start() override;
    void OnDisable() override { UnregisterWithManager(); }
    void OnDestroy() override { UnregisterWithManager(); }

    engine::Routine Animate(float targetRadius, engine::Callback onComplete);

    engine::Shared<engine::Mesh> planeMesh;
    engine::RoutineHandle animation;
};
