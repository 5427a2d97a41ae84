#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Object;

// Shows a model: a mesh on its own object, meshes on the joints below it, or both. One renderer serves a whole jointed
// figure, so that its colour, its material and its being enabled reach every limb.
class MeshRenderer : public Drawable {
public:
    // A mesh that moves with another object, and is hidden while that object is inactive.
    struct Part {
        Ref<Object> joint;
        Shared<Mesh> mesh;
    };

    Shared<Mesh> mesh;
    std::vector<Part> parts;
    // Laid over the material's values.
    PropertyBlock propertyBlock;
    // From 0 to 1: how far the model is washed out to white, for the instant of a hit.
    float flash = 0;

    // Adds a renderer of one mesh to an object.
    static MeshRenderer& AddTo(Object& object, Shared<Mesh> mesh, Shared<Material> material = {});
    void AddPart(Object& joint, Shared<Mesh> partMesh);

    // The material in use, which others may use too. Never null.
    Shared<Material> SharedMaterial() const;
    // Drops any copy made by OwnMaterial. Null means the default material.
    void SetMaterial(Shared<Material> value);
    // For several materials on one model: the first is the material, and further ones go to `parts` in order.
    void SetMaterials(const std::vector<Shared<Material>>& values);
    // The material as this renderer's private copy, made on first use, to be changed without touching anybody else.
    Shared<Material> OwnMaterial();

    Color MaterialColor() const { return SharedMaterial()->color; }
    void SetMaterialColor(const Color& color) { OwnMaterial()->color = color; }

    void Submit(DrawList& list) const override;

private:
    Shared<Material> material;
    std::vector<Shared<Material>> partMaterials;
    bool ownsMaterial = false;
};

}  // namespace engine
