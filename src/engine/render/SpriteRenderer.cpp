#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// The least height of the normal of a sprite that counts as lying on the ground.
constexpr float kLevel = 0.99f;

}  // namespace

void SpriteRenderer::Submit(DrawList& list) const {
    const Mat4& matrix = Owner().WorldMatrix();
    Vec3 right = matrix[0];
    Vec3 up = matrix[facing == Facing::Ground ? 2 : 1];
    if (facing == Facing::Camera) {
        right = list.view.right * glm::length(right);
        up = list.view.up * glm::length(up);
    }
    const bool liesFlat = std::abs(Normalized(glm::cross(right, up)).y) > kLevel;
    const Brush brush{.texture = sprite ? sprite->texture : Shared<Texture>(),
                      .additive = additive,
                      .sortingOrder = sortingOrder.value_or(liesFlat ? Material::kDecalOrder : 0)};
    list.AddQuad(brush, matrix[3], right * (size.x / 2), up * (size.y / 2), color);
}

}  // namespace engine
