/*
 * Builds a child with an unlit, see-through white renderer that has no mesh yet and is switched
 * off, and returns its behaviour so that the caller can keep it.
 */
#include "content/prefabs/AimRing.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace content {

Corvex::AimRingBehavior& AddAimRing(Object& parent, std::string name) {
    Object& object = parent.AddChild(std::move(name));
    const Material chalk{.shading = Shading::Unlit, .color = {1, 1, 1, 0.45f}, .sortingOrder = Material::kDecalOrder};
    MeshRenderer::AddTo(object, nullptr, Material::Make(chalk)).SetEnabled(false);
    auto& ring = object.Add<Corvex::AimRingBehavior>();
    ring.rotationSpeed = 4;
    return ring;
}

}  // namespace content
