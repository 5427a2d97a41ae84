#include "content/scenes/TimedRun.h"

#include "combat/heroes/PlayerController.h"
#include "combat/heroes/UpgradesController.h"
#include "content/prefabs/Champions.h"
#include "content/scenes/Field.h"
#include "content/scenes/IdleBattle.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Champions.h"
#include "run/GameManager.h"
#include "run/StartOrder.h"
#include "run/timed/AFKCombatController.h"
#include "run/timed/GameManagerTest2.h"
#include "run/timed/LevelsDatabase.h"

using namespace engine;

namespace content {
namespace {

constexpr int kDayInMilliseconds = 24 * 60 * 60 * 1000;
// The rider is the player's hero, so the timed run's waits out of every camera's sight.
constexpr field::Spot kMainHeroSpot{0, -field::kGroundRadius};

// The levels have their own waves. This chapter brings no enemies, and nobody plays long enough to see its end.
Shared<LevelsDatabase> QuietChapter() {
    LevelData chapter{.totalLevelTime = kDayInMilliseconds};
    chapter.roundDatas.Add({});
    LevelsDatabase database;
    database.levels.Add(Share(chapter));
    return Share(database);
}

void AddPlayer(SceneParts& scene) {
    auto& player = scene.managers->AddChild("PlayerController").Add<Corvex::PlayerController>();
    player.playerPrefab = HeroPrefab(false);
    player.database = Champions();
    player.slotMain = scene.world->AddChild("MainHeroSpot", kMainHeroSpot);
}

}  // namespace

void BuildTimedRun(SceneParts& scene) {
    AddPlayer(scene);

    GameManager& game = *scene.game;
    Object& object = scene.managers->AddChild("TimedRun");
    game.upgradesController = object.Add<Corvex::UpgradesController>();
    game.upgradesController->upgradesDatabase = WeaponUpgrades();

    GameManagerTest2& run = object.Add<GameManagerTest2>();
    run.upgradesController = game.upgradesController;
    run.particlesController = game.particlesController;
    run.floatingTextController = game.floatingTextController;
    run.gameConfig = game.gameConfig;
    run.levelsDatabase = QuietChapter();
    run.afkCombatController = AddIdleBattle(*scene.world);
    scene.lateStarts->Add(run);
}

}  // namespace content
