#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

// Where a new copy of a prefab goes. Position and rotation are in world space; what is left out stays as the prefab
// built it, relative to the parent.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

// A named recipe for an object. It is cheap to copy, and equal only to its own copies. An empty one is false, and
// making a copy of it throws a Fault.
//
//     const Prefab coin("Coin", [](Object& root) { root.Add<Coin>().value = 5; });
class Prefab {
public:
    using Builder = std::function<void(Object& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder build);

    const std::string& Name() const;
    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Prefab&) const = default;

    // A new copy, named after the prefab plus "(Clone)", which stays inactive and asleep until it is switched on.
    Object& BuildInactive(const Placement& placement = {}) const;

private:
    struct Recipe;
    std::shared_ptr<const Recipe> recipe;
};

// A new copy that has woken by the time this returns, unless its parent is inactive.
Object& Instantiate(const Prefab& prefab, const Placement& placement = {});

// The same, returning the copy's T.
template <class T>
T& Instantiate(const Prefab& prefab, const Placement& placement = {}) {
    return *Instantiate(prefab, placement).Get<T>();
}

}  // namespace engine
