/*
 * Builds the two kinds of marks that announce a wave: badges at the edge of the screen and trails
 * on the ground. The badge and trail are prefabs handed to a SpawnDirectionUI, which sits in an
 * inset area of the HUD. The start of a build phase shows the next wave's groups; the start of
 * combat or a return to the menu clears them. The game and the HUD must already be set.
 */
#include "content/scenes/SpawnIndicators.h"

#include "content/kit/Kit.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/waves/SpawnDirectionLine.h"
#include "run/waves/SpawnDirectionUI.h"
#include "run/waves/WaveSpawner.h"

using namespace engine;

namespace content {
namespace {

// How far a badge's middle keeps from the HUD and the sides, so that all of it shows.
constexpr float kBadgeReach = 84;
// The empty strip under the base's health bar.
constexpr float kTopBarFoot = 36;
// Under the yard's paving, so that a trail ends at the wall and does not cross the board.
constexpr float kTrailY = 0.006f;

void BuildBadge(Object& root) {
    Place::Center({100, 100}).ApplyTo(root);
    // The tip has a parent of its own, so the arrow can be turned round the badge while the disc,
    // the icon and the count stay upright.
    UiRect& arrow = AddRect(root, "Arrow");
    AddImage(arrow, "Tip", Place::Top({56, 34}, {0, -25}), {.sprite = UiSprites::Tail, .color = UiColors::Red})
        .Owner()
        .SetLocalEulerAngles({0, 0, 180});
    AddImage(root, "Disc", Place::Fill(), {.sprite = UiSprites::RoundButton, .color = UiColors::Red});
    AddIcon(root, "Icon", Place::Top({62, 62}, {0, 6}), "zombie");
    AddLabel(root, "Count", Place::Bottom({130, 50}, {0, -2}), {.size = 42});
}

// One chevron that points along u.
Shared<Texture> ChevronTexture() {
    const auto paint = [](Vec2 uv) {
        // The distance from the stroke's middle line, which is at u = 0.7 halfway up and falls
        // back to u = 0.3 at the top and bottom edges. That makes the point lead and the arms
        // trail.
        const float fromStroke = std::abs(uv.x - 0.7f + std::abs(uv.y - 0.5f) * 0.8f);
        // Opaque up to about 0.127 from the middle line and clear from 0.16, a soft edge of some
        // two pixels in 64. The stroke stays between u = 0.14 and 0.86, so repeats join without a
        // cut.
        return Colors::White.WithAlpha(Clamp01((0.16f - fromStroke) * 30));
    };
    return Texture::Painted(64, 64, paint, {.repeat = true});
}

Prefab TrailPrefab() {
    const auto material = Material::Make({.shading = Shading::Unlit,
                                          .texture = ChevronTexture(),
                                          .tiling = {1.2f, 1},
                                          .transparent = true,
                                          .sortingOrder = Material::kDecalOrder});
    // The material is made once and captured, so all trails from this prefab share it. A change to
    // it would show on every one of them.
    return Prefab("SpawnTrail", [material](Object& root) {
        auto& trail = root.Add<Ostrel::SpawnDirectionLine>();
        trail.lineRenderer = root.Add<LineRenderer>();
        trail.lineRenderer->flat = true;
        trail.lineMaterial = material;
        trail.lineWidth = 0.7f;
        trail.lineColor = UiColors::Red.WithAlpha(0.55f);
        trail.arrowY = kTrailY;
        trail.arrowSpeed = 4;
        // The arrows do not play by themselves on waking. At 0.8 a second and a life of 2.4
        // seconds, about two are alive at a time.
        trail.arrowParticles = ParticleSystem::AddTo(root.AddChild("Arrows"), {.loop = true,
                                                                               .playOnWake = false,
                                                                               .rate = 0.8f,
                                                                               .emitter = Emitter::Edge,
                                                                               .radius = 0,
                                                                               .lifetime = 2.4f,
                                                                               .size = 1.1f,
                                                                               .color = UiColors::Red.WithAlpha(0.5f),
                                                                               .facing = ParticleFacing::Ground});
    });
}

}  // namespace

void BuildSpawnIndicators(SceneParts& scene) {
    // The top inset works out as the bar's height plus 84 - 36 = 48, since badges may use the
    // empty strip at the bar's foot.
    const Padding clearOfHud{.left = kBadgeReach,
                             .top = field::kTopBarHeight + kBadgeReach - kTopBarFoot,
                             .right = kBadgeReach,
                             .bottom = field::kConveyorHeight + field::kButtonRowHeight + kBadgeReach};
    Object& area = AddRect(scene.hud, "SpawnIndicators", Place::Inset(clearOfHud)).Owner();
    // First among its siblings, so the rest of the HUD is drawn over the badges.
    area.SetSiblingIndex(0);

    SpawnDirectionUI& indicators = area.Add<SpawnDirectionUI>();
    indicators.spawnInfoParent = area;
    indicators.spawnInfoPrefab = Prefab("SpawnBadge", BuildBadge);
    indicators.spawnLinesPrefab = TrailPrefab();
    scene.hud->spawnDirectionUI = indicators;

    GameManager& game = *scene.game;
    game.OnBuildPhaseStart.Add(&indicators, [&game, &indicators] {
        // The wave is looked up when the phase starts, not when the scene is built. If none is
        // left, the pointer is null and nothing is shown.
        if (const auto* wave = game.waveSpawner->PeekNextWave()) indicators.ShowSpawnInfo(wave->enemyGroups);
    });
    game.OnCombatPhaseStart.Add(&indicators, &SpawnDirectionUI::ClearSpawnInfo);
    UISystems::UIManager::onMenuSet.Add(&indicators, &SpawnDirectionUI::ClearSpawnInfo);
}

}  // namespace content
