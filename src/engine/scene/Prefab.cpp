/*
 * Copies of a prefab share one constant recipe, whose function fills a new inactive object that
 * Instantiate then switches on.
 */
#include "engine/scene/Prefab.h"

namespace engine {

struct Prefab::Recipe {
    std::string name;
    Builder build;
};

Prefab::Prefab(std::string name, Builder build)
    : recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Prefab::Name() const {
    if (!recipe) ThrowNullReference();
    return recipe->name;
}

Object& Prefab::BuildInactive(const Placement& placement) const {
    // Name() throws for an empty prefab before any object is made, so recipe is not null below.
    std::string name = Name() + "(Clone)";
    Object& copy = placement.parent ? placement.parent->AddChild(std::move(name)) : Object::Create(std::move(name));
    copy.SetActive(false);
    copy.SetLayer(kDefaultLayer);
    recipe->build(copy);
    // Applied after the builder, so a given position or rotation overrides the builder's own.
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);
    return copy;
}

Object& Instantiate(const Prefab& prefab, const Placement& placement) {
    Object& copy = prefab.BuildInactive(placement);
    copy.SetActive(true);
    return copy;
}

}  // namespace engine
