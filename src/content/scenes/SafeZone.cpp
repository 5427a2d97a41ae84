/*
 * Lays a tinted sheet over the ground outside the safe zone and sets up the controller that holds
 * the zone's level, camera and night light. The sheet's colour follows the time of day through the
 * game manager. The game manager and the zone camera must be in the shared parts before this runs.
 */
#include "content/scenes/SafeZone.h"

#include "base/CircularHolePlane.h"
#include "base/CircularHolePlaneManager.h"
#include "base/SafeZoneController.h"
#include "content/scenes/Dusk.h"
#include "content/scenes/SceneParts.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

// Over the ground outside the zone.
constexpr DayColors kGloom{
    .day = Color::Hex(0x1238a8, 0.36f), .dusk = Color::Hex(0x14268e, 0.68f), .menu = Color::Hex(0x1238a8, 0.12f)};
constexpr Color kTorchlight = Color::Hex(0xfff0dc);
// Above the landscape, and below the blob shadows.
constexpr float kGloomY = 0.02f;

void AddDarkGround(Object& parent, GameManager& game) {
    Object& object = parent.AddChild("DarkGround", kUp * kGloomY);
    object.SetLocalScale(CircularHolePlane::kDrawnScale);
    // Unlit, so the scene's lights do not change the gloom. Its alpha sets how much ground shows
    // through: at 0.36 by day about two thirds of it, at 0.68 by dusk about one third.
    const Material gloom{.shading = Shading::Unlit, .color = kGloom.day, .sortingOrder = Material::kGroundOrder};
    MeshRenderer& ground = MeshRenderer::AddTo(object, nullptr, Material::Make(gloom));
    // The renderer is made without a mesh and handed to the plane component, so the sheet has no
    // shape until it is given one.
    object.Add<CircularHolePlane>().meshFilter = ground;
    TintByTimeOfDay(ground, game, kGloom);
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
