/*
 * Lays the yard's paving as a single mesh, bakes the area that units can walk on, and ties the sun
 * to the level's phases. The paving and the hole in the navigation mesh use the same bounds, so
 * they move together when the yard is resized. The scene's world and game must exist before
 * BuildGround runs.
 */
#include "content/scenes/Ground.h"

#include "content/scenes/Dusk.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

using namespace field;

constexpr Color kMortar = Color::Hex(0x8d7d68);
constexpr Color kPaving = Color::Hex(0xc2b192);

// Above the markings on the ground and below the board's tiles.
constexpr float kYardY = 0.012f;
constexpr int kPavingColumns = 6;
constexpr int kPavingRows = 8;
constexpr float kPavingGap = 0.06f;

constexpr float kDuskIntensity = 0.45f;
constexpr Color kDuskSky{0.66f, 0.72f, 0.96f, 1};

Shared<Mesh> YardMesh() {
    const Vec2 size{2 * kYardHalfWidth, kYardMaxZ - kYardMinZ};
    const Vec2 stone = size / Vec2(kPavingColumns, kPavingRows);
    MeshBuilder yard;
    // The mortar lies 0.002 under the stones so that the two surfaces do not flicker through each
    // other. It is one gap larger than the yard, which gives the outer stones a border of 0.06, as
    // wide as the joints between stones.
    yard.Plane(size + kPavingGap, {.at = {0, kYardY - 0.002f, kYardMinZ + size.y / 2}, .color = kMortar});
    for (int row = 0; row < kPavingRows; ++row) {
        for (int column = 0; column < kPavingColumns; ++column) {
            const Vec2 centre = Vec2(-kYardHalfWidth, kYardMinZ) + stone * (Vec2(column, row) + 0.5f);
            // Gives four shades, from 1 down to 0.925. Row 1, column 2 makes 13 % 4 = 1, hence
            // 0.975. A step along a row or a column shifts the remainder by 3, so stones side by
            // side differ in shade.
            const float wear = 1 - 0.025f * static_cast<float>((row * 7 + column * 3) % 4);
            yard.Plane(stone - kPavingGap, {.at = {centre.x, kYardY, centre.y}, .color = kPaving.Shaded(wear)});
        }
    }
    return yard.Build();
}

void BakeNavigationMesh() {
    // The walkable area is a square with sides of 34, not a circle, so its corners lie farther out
    // than kWalkableRadius.
    Navigation::Bake({.walkable = {{-kWalkableRadius, kWalkableRadius, -kWalkableRadius, kWalkableRadius}},
                      .blocked = {{-kYardHalfWidth, kYardHalfWidth, kYardMinZ, kYardMaxZ}}});
}

// Dusk falls for each fight, and day returns after it.
void AddSun(SceneParts& scene) {
    GameManager& game = *scene.game;
    game.directionalLight = scene.world->AddChild("Sun").Add<Light>();
    game.directionalLight->duskIntensity = game.nightLightIntensity = kDuskIntensity;
    game.directionalLight->duskAmbient = kDuskSky;
    // TintByTimeOfDay uses the same duration at the phase changes, so the light and the tinted
    // surfaces turn together.
    game.lightTransitionDuration = kDuskSeconds;
    game.SetDayLight(true);

    const auto dawn = [&game] { game.SetDayLight(false); };
    game.OnCombatPhaseStart.Add(&game, [&game] { game.SetNightLight(nullptr); });
    game.OnBuildPhaseStart.Add(&game, dawn);
    game.OnLevelComplete.Add(&game, dawn);
    UISystems::UIManager::onMenuSet.Add(&game, dawn);
}

}  // namespace

void BuildGround(SceneParts& scene) {
    MeshRenderer::AddTo(scene.world->AddChild("Yard"), YardMesh());
    BakeNavigationMesh();
    AddSun(scene);
}

}  // namespace content
