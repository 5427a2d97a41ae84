#include "content/scenes/Level.h"

#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Chapters.h"
#include "content/tutorial/StepBuilder.h"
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
    // The two pages that open once by themselves, when a newcomer's belt fills up: the short form of the guide that
    // the pause screen holds. They open over that screen, in chapters where its button is still hidden, so they point
    // at nothing but what is under them. The bin shows only while a card is dragged, so they say where it opens.
    List<std::string> firstGuide{
        "Three " + Stress("alike") + " side by side on the belt\n" + Stress("merge") +
            " into a rarer card.\n\nPull a card you do not need up\ninto the " + Stress("bin") +
            " that opens above\nthe belt, for " + Stress("experience") + ":\na full bar brings a new skill.",
        "Buildings cost " + Stress("wood") +
            ".\nLumber houses pay it after every wave,\nand trees in the light give more." + "\n\nClose this, and " +
            Stress("How to play") + "\nunder it tells it all again.",
    };
    return Share(Corvex::GameConfig{.baseExperience = 15,
                                    .silverStart = 60,
                                    .guide = std::move(firstGuide),
                                    .PointBattle = {0, 0, field::kBattleLineZ}});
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
