#pragma once

#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/enemies/EnemyData.h"
#include "content/scenes/GameScene.h"
#include "content/tables/Zombies.h"
#include "data/DataManager.h"
#include "data/PlayerPrefsManager.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/waves/WaveSpawner.h"
#include "support/GameTest.h"

// The real game scene, for a returning player who has finished the tutorial. Open the menu, then play.
class LevelTest : public GameTest {
protected:
    using DataManager = TemplateSystems::DataManager;
    using GameState = UISystems::GameState;
    using UIManager = UISystems::UIManager;

    // Long enough for one screen to give way to the next.
    static constexpr float kScreenChange = 0.7f;

    explicit LevelTest(engine::Vec2 screenSize = {540, 960})
        : GameTest({.screenSize = screenSize, .launch = LoadGameScene, .skipTutorial = true}) {
        engine::Store::SetInt("First", 1);
    }

    static GameManager& Level() { return *GameManager::Instance(); }
    static WaveSpawner& Spawner() { return *Level().waveSpawner; }
    static UIGameCtr& Hud() { return *UIManager::instance()->UIGameplayCtr; }
    static DataManager& Data() { return *DataManager::Instance(); }

    static Ostrel::EnemyGroup Walkers(int count, float interval = 0, float delay = 0) {
        return {.enemyData = content::Zombie(EnemyType::NormalZombie),
                .count = count,
                .spawnInterval = interval,
                .delayBeforeSpawn = delay};
    }
    // That many waves of one walker each.
    static Ostrel::LevelConfig Waves(int count) {
        return {.waves = engine::List<Ostrel::WaveConfig>(count, {.enemyGroups = {Walkers(1)}})};
    }

    void OpenMenu(int furthestChapter = 0) {
        engine::Store::SetInt(DataManager::LEVEL_KEY, furthestChapter);
        game->Launch();
        game->Wait(kScreenChange);
    }
    // Taps a button that changes the screen.
    void Go(std::string_view button) {
        game->Tap(button);
        game->Wait(kScreenChange);
    }
    // From the menu. Every chapter is the given one.
    void Play(Ostrel::LevelConfig chapter) {
        if (!game->IsLaunched()) OpenMenu();
        Level().levelConfigSO = engine::Share(Ostrel::LevelConfigSO{.levels = {std::move(chapter)}});
        Go("Play");
    }

    // Starts the next wave and waits for all of it to appear.
    void SpawnWave() {
        game->Tap("Fight");
        ASSERT_TRUE(game->WaitUntil([] { return Spawner().IsCurrentWaveComplete(); }));
    }
    static void KillEnemies() {
        for (const auto& enemy : Level().GetActiveEnemies()) {
            enemy->Get<BaseEnemyBehavior>()->TakeDamage(1e6f, {}, {}, HitType::Hit);
        }
    }
    // Returns in the frame that the wave is cleared.
    void ClearWave() {
        SpawnWave();
        KillEnemies();
        ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentPhase() != GamePhase::CombatPhase; }));
    }

    static void LoadGameScene() {
        engine::Scenes::Register("Game", content::BuildGameScene);
        engine::Scenes::Load("Game");
    }
};
