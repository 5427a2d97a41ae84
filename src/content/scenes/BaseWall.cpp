/*
 * Builds the wall around the base and registers it with the scene and the game. One object carries
 * the health, the models for the wall's levels and a row of child points tagged as Base, along the
 * front and both sides.
 */
#include "content/scenes/BaseWall.h"

#include "base/WallLevelController.h"
#include "combat/TowerEntity.h"
#include "content/models/SceneryModels.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "framework/Tags.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

using namespace field;

// A point is held by one zombie at a time, so these are as close as zombies can stand.
constexpr int kPointsOnFront = 9;
constexpr int kPointsOnSide = 7;

void AddAttackPoint(Object& wall, Vec3 position) {
    wall.AddChild("AttackPoint", position).SetTag(Tags::Base);
}

// Each look lasts for three wall levels, and the last one for all that follow.
WallLevelController& AddLooks(Object& wall) {
    // Sized by the number of looks: fewer looks than names would not compile, and more would leave
    // null names at the end.
    constexpr std::array<const char*, kBaseWallLooks> kDescriptions{"Palisade", "Stockade", "Stone wall", "Battlements",
                                                                    "Royal wall"};
    constexpr int kLevelsPerLook = 3;
    auto& display = wall.Add<WallLevelController>();
    display.showDebugInfo = false;
    for (int look = 1; look <= kBaseWallLooks; ++look) {
        Object& model = AddBaseWallModel(wall, look).Owner();
        for (int i = 0; i < kLevelsPerLook; ++i) {
            // The level is the count so far plus one, so look 1 fills levels 1 to 3 and look 2
            // levels 4 to 6. The three entries of a look share one model.
            display.wallLevelObjects.Add({display.wallLevelObjects.Count() + 1, model, kDescriptions[look - 1]});
        }
    }
    return display;
}

}  // namespace

void BuildBaseWall(SceneParts& scene) {
    Object& wall = scene.world->AddChild("BaseWall");
    scene.baseWall = wall;

    TowerEntity& health = wall.Add<TowerEntity>();
    health.isDieDestroy = false;
    scene.game->baseDamageableEntity = health;
    scene.game->wallLevelDisplay = AddLooks(wall);

    for (int i = 0; i < kPointsOnFront; ++i) {
        // Dividing by one less than the count puts a point on both corners. The float keeps the
        // division from rounding down to 0.
        AddAttackPoint(wall, {Lerp(-kWallSideX, kWallSideX, i / (kPointsOnFront - 1.0f)), 0, kWallFrontZ});
    }
    for (int i = 0; i < kPointsOnSide; ++i) {
        // Divides by the full count, so the last point stops at 6/7 of the way. The front row
        // already holds the corner, and a point there would be a duplicate.
        const float z = Lerp(kWallEndZ, kWallFrontZ, i / float{kPointsOnSide});
        AddAttackPoint(wall, {-kWallSideX, 0, z});
        AddAttackPoint(wall, {kWallSideX, 0, z});
    }
}

}  // namespace content
