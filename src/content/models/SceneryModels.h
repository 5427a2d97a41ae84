#pragma once

#include "engine/core/Shared.h"

namespace engine {
struct Material;
class MeshRenderer;
class Object;
}  // namespace engine

namespace content {

inline constexpr int kEnvironmentCount = 3;
inline constexpr int kBaseWallLooks = 5;

// Each of these adds one child with a renderer.

// The whole landscape around the field, with its ground: 0 is the meadow, 1 the desert and 2 the snowfield.
engine::MeshRenderer& AddEnvironmentModel(engine::Object& parent, int index);
// The wall around the yard, at its place on the field. `look` runs from 1, a palisade, to kBaseWallLooks.
engine::MeshRenderer& AddBaseWallModel(engine::Object& parent, int look);
// A tree for the rider to fell, about 1.9 tall. Any `variant` gives one of a few shapes.
engine::MeshRenderer& AddTreeModel(engine::Object& parent, int variant);

// What a tree wears inside the safe zone and outside it.
engine::Shared<engine::Material> LiveTreeMaterial();
engine::Shared<engine::Material> DeadTreeMaterial();

// A raised court that covers the pipe board and the shop while the menu is up.
inline constexpr float kCourtyardHeight = 0.18f;
engine::MeshRenderer& AddCourtyardModel(engine::Object& parent);

}  // namespace content
