#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Animator;
class MeshRenderer;
class Object;
}  // namespace engine

namespace content {

// The handles of a jointed model that has been put under an object. It faces +z with its feet at y = 0.
struct Figure {
    // The child that holds the renderer, the animator and every joint.
    engine::Ref<engine::Object> model;
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::Animator> animator;
    // The blob shadow's object, beside the model.
    engine::Ref<engine::Object> shadow;
    // Where shots start. Only figures that shoot have one.
    engine::Ref<engine::Object> muzzle;
    // To the top of the head, and from the middle to the side: for health bars and colliders.
    float height = 1;
    float radius = 0.3f;
};

}  // namespace content
