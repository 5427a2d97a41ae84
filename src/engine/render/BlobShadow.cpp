/*
 * Lays a quad flat on the ground under the object and hands it to the draw list.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

void BlobShadow::Submit(DrawList& list) const {
    const Mat4& matrix = Owner().WorldMatrix();
    // Dropping y from a matrix column flattens it: columns 0 and 2 become the quad's half sides,
    // column 3 its centre.
    const auto onGround = [&](int axis) { return Vec3(matrix[axis].x, 0, matrix[axis].z); };
    const Brush brush{.texture = EffectShapeTexture(),
                      .uvs = EffectShapeUvs(EffectShape::Shadow),
                      .sortingOrder = Material::kShadowOrder};
    // A hint of blue, as shadows under an open sky have.
    const Color shade{0.03f, 0.05f, 0.14f, opacity};
    list.AddQuad(brush, onGround(3) + Vec3(0, groundHeight, 0), onGround(0) * radius, onGround(2) * radius, shade);
}

}  // namespace engine
