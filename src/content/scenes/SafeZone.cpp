#include "content/scenes/SafeZone.h"

#include "base/CircularHolePlane.h"
#include "base/CircularHolePlaneManager.h"
#include "base/SafeZoneController.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

// Over the ground outside the zone.
constexpr Color kDayGloom = Color::Hex(0x1a3c8c, 0.36f);
constexpr Color kDuskGloom = Color::Hex(0x1a2384, 0.74f);
constexpr Color kTorchlight = Color::Hex(0xffdcae);
// Above the landscape, and below the blob shadows.
constexpr float kGloomY = 0.02f;

void AddDarkGround(Object& parent, GameManager& game) {
    Object& object = parent.AddChild("DarkGround", kUp * kGloomY);
    object.SetLocalScale(CircularHolePlane::kDrawnScale);
    const Material gloom{.shading = Shading::Unlit, .color = kDayGloom, .sortingOrder = Material::kGroundOrder};
    MeshRenderer& ground = MeshRenderer::AddTo(object, nullptr, Material::Make(gloom));
    object.Add<CircularHolePlane>().meshFilter = ground;

    const auto fadeTo = [&ground](Color color) {
        return [&ground, color] {
            Tweens::Kill(&ground);
            Tweens::Value(&ground, ground.MaterialColor(), color, field::kDuskSeconds, [&ground](Color now) { ground.SetMaterialColor(now); });
        };
    };
    game.OnCombatPhaseStart.Add(&ground, fadeTo(kDuskGloom));
    game.OnBuildPhaseStart.Add(&ground, fadeTo(kDayGloom));
    game.OnLevelComplete.Add(&ground, fadeTo(kDayGloom));
    UISystems::UIManager::onMenuSet.Add(&ground, fadeTo(kDayGloom));
}

}  // namespace

void BuildSafeZone(SceneParts& scene) {
    Object& object = scene.world->AddChild("SafeZone");
    object.Add<CircularHolePlaneManager>();
    AddDarkGround(object, *scene.game);

    auto& zone = object.AddChild("Controller").Add<SafeZoneController>();
    zone.safeZoneConfig = scene.game->safeZoneConfig;
    zone.currentZoneLevel = 0;
    zone.virtualCamera = scene.zoneCamera;
    zone.lightInNight = object.AddChild("NightLight");
    zone.lightInNightRenderer =
        MeshRenderer::AddTo(*zone.lightInNight, MeshBuilder().Disc(1).Build(), Material::LightPool(kTorchlight));

    // The last fight of a level has no build phase after it to put the light out.
    const auto putOut = [&zone] { zone.ToggleLightInNight(false); };
    scene.game->OnLevelComplete.Add(&zone, putOut);
    UISystems::UIManager::onMenuSet.Add(&zone, putOut);
}

}  // namespace content
