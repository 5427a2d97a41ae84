/*
 * Hands a model to the draw list: its own mesh first, then each part at its joint's world matrix.
 * All share one look made from the material, the property block and the flash, unless a part has a
 * material of its own. A light pool material draws no mesh and only offers its tint and size to
 * the list.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Looks only at the objects below the model, which may itself be inactive while it sits for a portrait.
bool IsShown(const Object& joint, const Object& model) {
    // For a hand on an arm of an inactive model, the climb passes both active joints and ends at
    // the model with true. An inactive arm stops it.
    if (&joint == &model || joint.IsActiveInHierarchy()) return true;
    return joint.IsActive() && joint.Parent() && IsShown(*joint.Parent(), model);
}

void ShinePool(DrawList& list, const Mesh& mesh, const Mat4& matrix, const Color& tint) {
    const float radius = (mesh.Max().x - mesh.Min().x) / 2 * glm::length(Vec3(matrix[0]));
    // The list holds a single pool. The highest alpha wins, and a tie keeps the earlier one.
    if (radius > 0 && tint.a > list.lightPool.tint.a) list.lightPool = {matrix[3], radius, tint};
}

}  // namespace

MeshRenderer& MeshRenderer::AddTo(Object& object, Shared<Mesh> mesh, Shared<Material> material) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.SetMaterial(std::move(material));
    return renderer;
}

void MeshRenderer::AddPart(Object& joint, Shared<Mesh> partMesh) {
    parts.push_back({&joint, std::move(partMesh)});
}

Shared<Material> MeshRenderer::SharedMaterial() const {
    return material ? material : Material::Default();
}

void MeshRenderer::SetMaterial(Shared<Material> value) {
    material = std::move(value);
    ownsMaterial = false;
}

void MeshRenderer::SetMaterials(const std::vector<Shared<Material>>& values) {
    SetMaterial(values.empty() ? Shared<Material>() : values.front());
    // Entry 0 here belongs to `parts[0]`. An empty list also clears what was set before.
    partMaterials.assign(values.begin() + (values.empty() ? 0 : 1), values.end());
}

Shared<Material> MeshRenderer::OwnMaterial() {
    // Copies the default material if none is set. Part materials are not copied, so a colour
    // change doesn't reach them.
    if (!ownsMaterial) material = Material::Make(*SharedMaterial());
    ownsMaterial = true;
    return material;
}

void MeshRenderer::Submit(DrawList& list) const {
    const Shared<Material> main = SharedMaterial();
    if (main->shading == Shading::LightPool) {
        const Color tint = propertyBlock.FindColor(kLightTintProperty).value_or(main->GetColor(kLightTintProperty));
        if (mesh) ShinePool(list, *mesh, Owner().WorldMatrix(), tint);
        return;
    }

    const auto lookOf = [&](const Material& of) {
        Look look = Look::Of(of, propertyBlock);
        look.paint.flash = std::clamp(flash, 0.0f, 1.0f);
        return look;
    };
    const Look look = lookOf(*main);
    list.AddMesh(mesh, Owner().WorldMatrix(), look);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (!part.joint || !IsShown(*part.joint, Owner())) continue;
        // Parts beyond the list, or with a null entry, take the main look.
        const bool hasOwn = i < partMaterials.size() && partMaterials[i];
        list.AddMesh(part.mesh, part.joint->WorldMatrix(), hasOwn ? lookOf(*partMaterials[i]) : look);
    }
}

}  // namespace engine
