/*
 * Builds a small 3D stage in the world and returns a sprite showing what its camera sees, for use
 * as a picture in the menu. One model per hero stands on a shared pedestal, and each starts
 * hidden. Hero3dUI holds the models and the camera. The stage sits on a layer of its own, the one
 * layer this camera draws.
 */
#include "content/models/RiderModels.h"
#include "content/models/TroopModels.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/menu/MenuPages.h"
#include "data/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "framework/Layers.h"
#include "meta/equipment/Hero3dUI.h"

using namespace engine;

namespace content {
namespace {

// The heroes are scaled to these heights, so one camera frames them all. Soldiers need room for hats and spears.
constexpr float kAvatarHeight = 1.55f;
constexpr float kSoldierHeight = 1.25f;
// Towards the camera and a little aside.
constexpr float kHeroYaw = 200;
constexpr int kPicturePixels = 720;

Object& AddHero(Object& stage, const HerosInfoData& hero) {
    Object& stand = stage.AddChild(hero.Name);
    const Figure figure = hero.IsAvatar() ? AddStandingRiderModel(stand) : AddSoldierModel(stand, hero.GetTroopType());
    // Dividing by the model's own height makes figures of any size come out equally tall. A rider
    // 3.1 high, for example, is scaled by 1.55 / 3.1 = 0.5. A figure height of zero would break
    // this.
    stand.SetLocalScale((hero.IsAvatar() ? kAvatarHeight : kSoldierHeight) / figure.height);
    stand.SetLocalEulerAngles({0, kHeroYaw, 0});
    stand.SetActive(false);
    return stand;
}

void AddPedestal(Object& stage) {
    stage.AddChild("Pedestal").Add<MeshRenderer>().mesh =
        MeshBuilder()
            .Cylinder(0.72f, 0.1f, {.at = {0, -0.05f, 0}, .color = Color::Hex(0xe8d9b5)}, 16)
            .Cylinder(0.82f, 0.14f, {.at = {0, -0.16f, 0}, .color = Color::Hex(0x8f86b8)}, 16)
            .Build();
}

Camera& AddCamera(Object& stage) {
    Object& mount = stage.AddChild("Camera", {0, 1.9f, -5.4f});
    // The target is given in the stage's space and converted, so the camera still aims at the
    // heroes if the stage is moved.
    mount.LookAt(stage.ToWorld({0, 0.66f, 0}));
    return mount.Add<Camera>([](Camera& camera) {
        camera.fieldOfView = 24;
        // A clear background leaves the picture transparent around the hero, so the menu shows
        // through.
        camera.background = Colors::Clear;
        camera.cullingMask = LayerMask{Layers::Preview};
        camera.targetTexture = Texture::Target(kPicturePixels, kPicturePixels);
        camera.drawsOnlyWhenShown = true;
        // The camera starts disabled, so something must enable it before the picture can update.
        camera.SetEnabled(false);
    });
}

}  // namespace

Shared<Sprite> BuildHeroStage(SceneParts& scene) {
    Object& stage = scene.world->AddChild("HeroStage");
    Hero3dUI& preview = stage.Add<Hero3dUI>();
    // The models are added in the order of the hero data, so an index into heroObjects matches an
    // index into that list.
    for (const auto& hero : scene.data->herosInfoData->Data) preview.heroObjects.Add(AddHero(stage, *hero));
    AddPedestal(stage);
    preview.heroCamera = AddCamera(stage);
    // Must come after the last child is added. A model added later would keep its own layer, and
    // the camera would not draw it.
    stage.SetLayerOfTree(Layers::Preview);
    // The sprite wraps the camera's target texture, so it follows whatever the camera draws next.
    // The camera must be built first, since it creates that texture.
    return Sprite::FromTexture(preview.heroCamera->targetTexture);
}

}  // namespace content
