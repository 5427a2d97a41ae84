#pragma once

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"

namespace engine {
class Mesh;
class MeshRenderer;
class Object;
struct Sprite;
}  // namespace engine

namespace content {

enum class BuildingLook {
    Castle,
    ArrowTower,
    CannonTower,
    LightningTower,
    BallistaTower,
    GuardBarracks,
    ArcherBarracks,
    House,
    Wall,
};

inline constexpr int kBuildingLevels = 3;

// The handles of a building that has been put under an object. Its door faces the player, towards -z.
struct BuildingModel {
    // The child that holds the renderer and every part.
    engine::Ref<engine::Object> model;
    engine::Ref<engine::MeshRenderer> renderer;
    // Towers only: the part that turns to aim along its +z, and where shots leave it.
    engine::Ref<engine::Object> turret;
    engine::Ref<engine::Object> muzzle;
    // Walls only: the sections, from left to right.
    engine::List<engine::Ref<engine::Object>> sections;
    // The box it fills, standing on the ground: for colliders and health bars. A wall runs along x.
    engine::Vec3 size;
};

// `level` runs from 1 to kBuildingLevels, each grander than the last.
BuildingModel AddBuildingModel(engine::Object& parent, BuildingLook look, int level);
engine::Shared<engine::Sprite> BuildingPortrait(BuildingLook look, int level);

// Each of these adds one child with a renderer.

// The pad that shows where to build, about 1.5 across.
engine::MeshRenderer& AddSlotMarkerModel(engine::Object& parent);
// The ring in front of a building that can be upgraded, about 1 across.
engine::MeshRenderer& AddUpgradeMarkerModel(engine::Object& parent);
engine::MeshRenderer& AddScaffoldModel(engine::Object& parent);
engine::MeshRenderer& AddRubbleModel(engine::Object& parent);
// What a fallen building leaves, made once and shared.
engine::Shared<engine::Mesh> RubbleMesh();

}  // namespace content
