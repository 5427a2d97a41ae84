/*
 * Assembles the mounted hero from parts that refer to one another. The root object carries the
 * tag, the layer, the body and the controllers, while the living models hang on a scaled child, so
 * that scale does not touch the root's own collider. The model comes first, because the helpers
 * take its animators, muzzle and axe. The last step ties the finished rider to the HUD, the
 * camera, the game and the menu.
 */
#include "content/scenes/Rider.h"

#include "combat/HealthBarUI.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/avatar/PlayerAnimationController.h"
#include "combat/avatar/PlayerAttackController.h"
#include "combat/avatar/PlayerMovementController.h"
#include "content/models/RiderModels.h"
#include "content/prefabs/AimRing.h"
#include "content/prefabs/Bullets.h"
#include "content/prefabs/HealthBar.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/Layers.h"
#include "framework/Tags.h"
#include "framework/screens/UIManager.h"
#include "run/CameraFraming.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;
using namespace TemplateSystems::Controllers::Player;

namespace content {
namespace {

constexpr float kRidingSpeed = 4;
// Short enough that what he shoots at is in view.
constexpr float kBowRange = 7;
constexpr float kBodyRadius = 0.4f;
// A head taller than his soldiers. Any larger and he hides the battle line.
constexpr float kFigureScale = 0.74f;

// The capsule's centre lies half its height up, so its foot rests on the rider's origin, the point
// that is placed at the spawn.
void AddMovement(Object& rider, const MountedRider& model) {
    rider.Add<CapsuleCollider>().SetRadius(kBodyRadius).SetHeight(model.height).SetCenter(kUp * (model.height / 2));
    Body& body = rider.Add<Body>();
    body.interpolate = true;

    auto& movement = rider.Add<PlayerMovementController>();
    movement.rigidBody = body;
    movement.speedFactor = kRidingSpeed;
    movement.movementRadius = field::kRiderRange;
}

void AddAnimation(Object& rider, const MountedRider& model) {
    auto& animation = rider.Add<PlayerAnimationController>();
    animation.animator = model.rider.animator;
    animation.horseAnimator = model.horse.animator;

    Collider& blade = model.axe->Add<SphereCollider>().SetRadius(0.3f).SetCenter(kForward);
    blade.SetEnabled(false);
    // Off the rider's layer, or a swing would set off the slots and trees around him.
    model.axe->SetLayer(Layers::Default);
    animation.meshColliderAxe = blade;
    // The rider's animation opens and closes the blade's collider through these two cues, and any
    // other cue is ignored. The collider starts disabled, so without the first cue this handler
    // never turns it on.
    model.rider.animator->onEvent.Add(&animation, [&animation](const std::string& cue) {
        if (cue == "EnableColliderAxe") animation.EnableColliderAxe();
        if (cue == "DisableColliderAxe") animation.DisableColliderAxe();
    });
}

PlayerAttackController& AddAttack(Object& rider, const MountedRider& model, Object& world) {
    auto& attack = rider.Add<PlayerAttackController>();
    // Both ranges are set together, so he reaches 7 units whether he is mounted or not. Change one
    // alone and his reach depends on the horse.
    attack.attackRange = attack.mountedAttackRange = kBowRange;
    attack.enemyLayer = {Layers::Enemy};
    attack.bulletPrefab = RiderBulletPrefab();
    attack.projectileSpawnPoint = model.rider.muzzle;
    attack.axeObj = model.axe;
    attack.aimRingBehavior = AddAimRing(world, "RiderAimRing");
    return attack;
}

OstrelPlayerController& AddLife(Object& rider, const MountedRider& model) {
    auto& health = rider.Add<PlayerHeroEntity>();
    // The bar hangs on the unscaled rider, so the figure's scale is applied to the height here. A
    // model 2 units tall would put the bar at 2 * 0.74 + 0.75 = 2.23.
    health.healthBarUI = AddHealthBar(
        rider, {.height = model.height * kFigureScale + 0.75f, .width = 0.9f, .alwaysShown = true, .hasNumber = true});

    auto& life = rider.Add<OstrelPlayerController>();
    life.playerHeroEntity = health;
    life.spawnPoint = field::kRiderSpawn;
    life.playerObject = model.rider.model;
    life.horseObject = model.horse.model;
    life.ghostObject = AddGhostModel(rider).model;
    life.ghostObject->SetActive(false);
    return life;
}

}  // namespace

// The world, the camera leash and the game must be set already, as they are used unchecked. Only
// the HUD may be absent.
void BuildRider(SceneParts& scene) {
    Object& rider = scene.world->AddChild("Rider", field::kRiderSpawn);
    rider.SetTag(Tags::Player);
    rider.SetLayer(Layers::Avatar);
    Object& figure = rider.AddChild("Figure");
    figure.SetLocalScale(kFigureScale);
    const MountedRider model = AddMountedRiderModel(figure);

    AddMovement(rider, model);
    AddAnimation(rider, model);
    PlayerAttackController& attack = AddAttack(rider, model, *scene.world);
    OstrelPlayerController& life = AddLife(rider, model);
    // Each controller refers to the other, so the links wait until both exist.
    life.playerAttackController = attack;
    attack.playerCtr = life;

    scene.rider = rider;
    // The label's canvas is reached through the health bar that AddLife made, so this cannot move
    // above that call.
    if (scene.hud) scene.hud->riderLabel = life.playerHeroEntity->healthBarUI->Owner().Get<WorldCanvas>();
    scene.cameraLeash->target = rider;
    scene.game->playerController = life;
    scene.game->OnLevelStart.Add(&life, &OstrelPlayerController::EnterLevel);
    UISystems::UIManager::onMenuSet.Add(&life, &OstrelPlayerController::LeaveLevel);
}

}  // namespace content
