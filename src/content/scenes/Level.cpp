#include "content/scenes/Level.h"

#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Chapters.h"
#include "data/tables/GameConfig.h"
#include "data/tables/SafeZoneConfig.h"
#include "engine/scene/Object.h"
#include "run/GameManager.h"
#include "run/StartOrder.h"
#include "run/waves/WaveSpawner.h"

using namespace engine;

namespace content {
namespace {

Shared<Corvex::GameConfig> GameSettings() {
    // The belt brings about ten cards a minute, most of them worth 1 in the bin.
    return Share(
        Corvex::GameConfig{.baseExperience = 15, .silverStart = 60, .PointBattle = {0, 0, field::kBattleLineZ}});
}

Shared<Corvex::SafeZoneConfig> SafeZones() {
    const auto config = MakeShared<Corvex::SafeZoneConfig>();
    config->safeZoneRadiusSpawner = field::kSpawnRadius;
    for (const float radius : field::kZoneRadii) {
        config->zoneData.Add({.zoneLevel = config->zoneData.Count(), .safeZoneRadius = radius});
    }
    return config;
}

}  // namespace

void BuildLevel(SceneParts& scene) {
    GameManager& game = scene.managers->AddChild("GameManager").Add<GameManager>();
    game.levelConfigSO = Chapters();
    game.gameConfig = GameSettings();
    game.safeZoneConfig = SafeZones();
    game.RadiusArea = field::kSpawnRadius;
    game.waveSpawner = scene.managers->AddChild("WaveSpawner").Add<WaveSpawner>();
    scene.game = game;

    // Its start raises the first level's events, which everything else must be listening for by then.
    scene.lateStarts = scene.managers->Add<StartOrder>();
    scene.lateStarts->Add(game);
}

}  // namespace content
