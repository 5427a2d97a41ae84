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

// Nothing comes near the camera, and a far near plane keeps the layers of the ground apart.
constexpr float kNearClip = 10;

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
    // Between waves the board, the shop and the trash, wherever the rider goes in the light.
    const float yard = kYardHalfWidth;
    framing.shots.Add({.camera = game.cameraBuild,
                       .offset = game.cameraBuild->followOffset,
                       .keep = {{-yard, 0, kYardMinZ},
                                {yard, 0, kYardMinZ},
                                {-yard, kWallMaxHeight, kYardMaxZ},
                                {yard, kWallMaxHeight, kYardMaxZ}},
                       .topBand = kTopBarHeight,
                       .bottomBand = kConveyorHeight + kButtonRowHeight});
    // In a fight, the battle line and the crowd that comes up against it, below the top bar and its skill icons.
    framing.shots.Add({.camera = game.cameraBattle,
                       .offset = game.cameraBattle->followOffset,
                       .keep = {{-kFrontHalfWidth, 0, kBattleLineZ},
                                {kFrontHalfWidth, 0, kBattleLineZ},
                                {-kFrontHalfWidth, kFrontHeight, kBattleLineZ + kFrontDepth},
                                {kFrontHalfWidth, kFrontHeight, kBattleLineZ + kFrontDepth}},
                       .topBand = kTopBarHeight + kSkillRowHeight,
                       .bottomBand = kConveyorHeight});
    game.cameraMenu = AddView(rig, kMenuView, nullptr);
    scene.zoneCamera = AddView(rig, kZoneView, nullptr);
    scene.zoneCamera->blendTime = 0.5f;
    rig.Add<Corvex::CameraController>().virtualCamera = game.cameraBuild;
}

}  // namespace content
