#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace Corvex {

// The slowly turning dashed ring that shows how far the avatar or a tower reaches. It fills in the mesh of its object's
// MeshRenderer, and adds one when there is none.
class AimRingBehavior : public engine::Component {
public:
    float width = 0.08f;
    // The segments of a whole circle.
    int detalisation = 96;
    // Both are stretched a little, so that a whole number of dashes fits.
    float stripeLength = 0.5f;
    float gapLength = 0.3f;
    // Whether the ring hides itself a while after each Show.
    bool isAutoDisable = false;
    // Degrees a second.
    float rotationSpeed = 12;

    void Init(engine::Ref<engine::Object> target) { followTransform = target; }
    // Never less than 1.
    void SetRadius(float value);
    float Radius() const { return radius; }
    void Show();
    void Hide();
    bool IsShown() const;

private:
    void FixedStep() override;
    void LateUpdate() override;

    engine::MeshRenderer& Renderer() const;
    void RebuildMesh();

    engine::Ref<engine::Object> followTransform;
    mutable engine::Ref<engine::MeshRenderer> meshRenderer;
    float radius = 1;
    float yaw = 0;
    engine::RoutineHandle autoHide;
};

}  // namespace Corvex
