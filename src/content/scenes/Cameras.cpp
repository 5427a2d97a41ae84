#include "content/scenes/Cameras.h"

#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Object.h"
#include "framework/CameraController.h"
#include "framework/Layers.h"
#include "run/CameraFraming.h"
#include "run/GameManager.h"

using namespace engine;
using namespace content::field;

namespace content {
namespace {

struct View {
    const char* name;
    // The point on the ground at the middle of the screen.
    field::Spot focus;
    float pitch;
    float distance;
};

constexpr float kFieldOfView = 24;
// As close as the castle allows, and steep, for the board's sake. The yard's near edge is just above the HUD's buttons.
constexpr View kBuildView{"BuildCamera", {0, 0.12f}, 60, 37.6f};
// From the board, just above the conveyor, to beyond where the zombies appear.
constexpr View kBattleView{"BattleCamera", {0, 4.9f}, 52, 44};
constexpr View kZoneView{"ZoneCamera", {0, 0}, 56, 78};
constexpr View kMenuView{"MenuCamera", {0, -2.2f}, 40, 46};

// Where the fighting is thickest: the battle line and the crowd in front of it, with their heads and health bars.
constexpr float kFrontHalfWidth = 3.5f;
constexpr float kFrontDepth = 5.5f;
constexpr float kFrontHeight = 1.6f;
// The skills picked in a run stand in a row below the top bar.
constexpr float kSkillRowHeight = 60;
// Zombies nearer the middle than this are in the fight, and kept in view with every soldier. Farther out, a horde on a
// flank would back the camera away before it comes near.
constexpr float kFightReach = 10;
// The plots beside the yard reach this far out, and from the first house's back to the towers' front.
constexpr float kSidePlotsHalfWidth = 4.2f;
constexpr float kSidePlotsMinZ = -3.3f;
constexpr float kSidePlotsMaxZ = 4.6f;

// Nothing comes near the camera, and a far near plane keeps the layers of the ground apart.
constexpr float kNearClip = 10;

// The corners of a box around the units of a fight, from their feet to their heads.
void GatherTheFight(const GameManager& game, std::vector<Vec3>& points) {
    Bounds box{Vec3(kInfinity), Vec3(-kInfinity)};
    bool any = false;
    const auto take = [&](const GameManager::Units& units, float reach) {
        for (const Ref<Object>& unit : units) {
            if (!unit || !unit->IsActive()) continue;
            const Vec3 place = Flat(unit->Position());
            if (SqrLength(place) > reach * reach) continue;
            box.min = glm::min(box.min, place);
            box.max = glm::max(box.max, place);
            any = true;
        }
    };
    take(game.ActiveEnemies(), kFightReach);
    take(game.ActiveArmys(), kInfinity);
    if (!any) return;
    for (const float x : {box.min.x, box.max.x}) {
        for (const float z : {box.min.z, box.max.z}) {
            points.push_back({x, 0, z});
            points.push_back({x, kFrontHeight, z});
        }
    }
}

VirtualCamera& AddView(Object& parent, const View& view, Ref<Object> follow) {
    const Quat rotation = Euler(view.pitch, 0, 0);
    Object& object = parent.AddChild(view.name, Vec3(view.focus) - rotation * kForward * view.distance);
    object.SetLocalRotation(rotation);
    object.SetActive(false);

    VirtualCamera& camera = object.Add<VirtualCamera>();
    camera.fieldOfView = kFieldOfView;
    camera.follow = follow;
    camera.followOffset = object.LocalPosition();
    return camera;
}

}  // namespace

void BuildCameras(SceneParts& scene) {
    Object& rig = scene.world->AddChild("Cameras");
    scene.camera = rig.AddChild("MainCamera").Add<Camera>();
    scene.camera->nearClip = kNearClip;
    scene.camera->cullingMask = ~LayerMask{Layers::Preview};

    Object& leash = rig.AddChild("CameraLeash");
    CameraFraming& framing = leash.Add<CameraFraming>();
    scene.cameraLeash = framing;
    framing.slack = {.min = {-2.4f, 0, -1.5f}, .max = {2.4f, 0, 5.5f}};

    GameManager& game = *scene.game;
    game.cameraBuild = AddView(rig, kBuildView, leash);
    game.cameraBattle = AddView(rig, kBattleView, leash);
    // Between waves the board, the shop and the trash wherever the rider goes, and the plots on both sides of them
    // while he is in the light.
    const float yard = kYardHalfWidth;
    const float plots = kSidePlotsHalfWidth;
    framing.shots.Add({.camera = game.cameraBuild,
                       .offset = game.cameraBuild->followOffset,
                       .keep = {{-yard, 0, kYardMinZ},
                                {yard, 0, kYardMinZ},
                                {-yard, kWallMaxHeight, kYardMaxZ},
                                {yard, kWallMaxHeight, kYardMaxZ}},
                       .keepWhenRoom = {{-plots, 0, kSidePlotsMinZ},
                                        {plots, 0, kSidePlotsMinZ},
                                        {-plots, 0, kSidePlotsMaxZ},
                                        {plots, 0, kSidePlotsMaxZ}},
                       .topBand = kTopBarHeight,
                       .bottomBand = kConveyorHeight + kButtonRowHeight});
    // A glide back from the fight or from the growing light would carry the shop up under the buttons, which are there
    // at once, and slide it away from a finger that aims at it.
    game.cameraBuild->blendTime = 0;
    // In a fight, the battle line and the crowd that comes up against it, and wherever the soldiers and the zombies
    // near the base are, below the top bar and its skill icons.
    const Ref<GameManager> level = game;
    framing.shots.Add({.camera = game.cameraBattle,
                       .offset = game.cameraBattle->followOffset,
                       .keep = {{-kFrontHalfWidth, 0, kBattleLineZ},
                                {kFrontHalfWidth, 0, kBattleLineZ},
                                {-kFrontHalfWidth, kFrontHeight, kBattleLineZ + kFrontDepth},
                                {kFrontHalfWidth, kFrontHeight, kBattleLineZ + kFrontDepth}},
                       .gather =
                           [level](std::vector<Vec3>& points) {
                               if (level) GatherTheFight(*level, points);
                           },
                       .topBand = kTopBarHeight + kSkillRowHeight,
                       .bottomBand = kConveyorHeight});
    game.cameraMenu = AddView(rig, kMenuView, nullptr);
    scene.zoneCamera = AddView(rig, kZoneView, nullptr);
    scene.zoneCamera->blendTime = 0.5f;
    rig.Add<Corvex::CameraController>().virtualCamera = game.cameraBuild;
}

}  // namespace content
