/*
 * Plays whole levels through GameManager and checks what a player would notice: phases, labels,
 * cameras, music, pay and saved progress. A test hands Play a small wave table, moves the fight on
 * with SpawnWave, ClearWave or FellBase, and then reads the state back from the level, the saved
 * data and the UI. Expected pay is worked out from the zombie's own stats, so a change of balance
 * does not break it. Screen changes take time, so state is read after a wait or through a helper
 * that polls.
 */
#include "run/GameManager.h"

#include "combat/BaseDamageableEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/skills/StatType.h"
#include "data/tables/GameConfig.h"
#include "engine/input/Input.h"
#include "engine/render/VirtualCamera.h"
#include "framework/sound/Audio_Manager.h"
#include "support/LevelTest.h"

namespace {

using namespace engine;
using Corvex::StatType;

class GameManagerTest : public LevelTest {
protected:
    static void FellBase() { Level().baseDamageableEntity->TakeDamage(1e9f); }
    // Something must be playing, as the result is dereferenced unchecked.
    static std::string Music() { return Audio_Manager::instance()->CurrentPlayingMusic()->name; }

    // Works for a win and a loss alike. It returns void because ASSERT macros can only be used in
    // functions that do; a failed one leaves this helper, not the test that called it.
    void LeaveResultScreen() {
        ASSERT_TRUE(game->WaitUntil([] { return UIManager::IsLevelComplete() || UIManager::IsGameover(); }));
        UIManager::instance()->SetMenu();
        game->Wait(kScreenChange);
    }
};

TEST_F(GameManagerTest, PhasesAlternateWithTheirButtonsCamerasAndLabels) {
    Play(Waves(2));
    EXPECT_TRUE(game->Sees("Wave 1/2"));
    EXPECT_EQ(VirtualCamera::Live(), Level().cameraBuild);

    SpawnWave();
    EXPECT_EQ(VirtualCamera::Live(), Level().cameraBattle);
    EXPECT_FALSE(game->CanTouch("Fight") || game->CanTouch("Reroll"));
    game->Until("Wave 1 Start !!", 2);

    // Neither a stray click nor a castle that is finished late starts anything in mid-fight.
    Level().OnFightButtonClicked();
    Level().OpenFightButton();
    EXPECT_EQ(Spawner().CurrentWaveIndex(), 0);
    EXPECT_FALSE(game->CanTouch("Fight"));

    KillEnemies();
    game->Until("Wave 1 Completed !!", 5);
    game->Until("Wave 2/2", 0.4f);
    EXPECT_TRUE(game->CanTouch("Fight") && game->CanTouch("Reroll"));
    EXPECT_EQ(VirtualCamera::Live(), Level().cameraBuild);
}

TEST_F(GameManagerTest, ChaptersPastTheTableLoopOverItsLastRows) {
    OpenMenu();
    Ostrel::LevelConfigSO table;
    // Row n holds n + 1 waves, so the number of waves in the spawner tells which row was taken.
    for (int row = 0; row < 10; ++row) table.levels.Add(Waves(row + 1));
    Level().levelConfigSO = Share(table);

    // Chapters 0 to 9 have rows of their own; past them the last four rows, 6 to 9, repeat.
    // Chapter 13 gives 6 + (13 - 10) % 4 = 9, and chapter 14 starts over at 6. The level index
    // still reports the chapter asked for, not the row.
    for (const auto& [chapter, row] : {std::pair{9, 9}, {10, 6}, {13, 9}, {14, 6}}) {
        Level().StartLevel(chapter);
        EXPECT_EQ(Spawner().waves.Count(), row + 1) << chapter;
        EXPECT_EQ(Level().CurrentLevelIndex(), chapter);
    }
}

TEST_F(GameManagerTest, AWinPaysEveryKillAndUnlocksTheNextChapter) {
    Play({.waves = {{.enemyGroups = {Walkers(3)}}}});
    const int coinsBefore = DataManager::GetCoins();
    const int earnings = 3 * content::Zombie(EnemyType::NormalZombie)->stats.gold;
    ClearWave();

    // The base can no longer fall, and Home must not wipe what the win screen is about to pay.
    FellBase();
    game->Tap("Pause");
    game->Tap("Home");
    // The pause screen is still up, so the tap on Home was refused.
    EXPECT_EQ(*UIManager::gameState, GameState::MENUPAUSE);

    game->Until(fmt::format("+{}", earnings), 4);
    EXPECT_TRUE(UIManager::IsLevelComplete());
    EXPECT_TRUE(game->Sees("Chapter 1"));
    EXPECT_EQ(DataManager::GetCoins(), coinsBefore + earnings);
    // The gold of the run is emptied once it is paid out, so it cannot be paid twice.
    EXPECT_EQ(Level().GoldCollect(), 0);
    // Levels are stored from 0 while the screen counts from 1: the chapter just won is shown as
    // Chapter 1, and the stored 1 stands for the second.
    EXPECT_EQ(Data().GetLevel(), 1);
}

TEST_F(GameManagerTest, ReplayingAnEarlierChapterUnlocksNothing) {
    OpenMenu(5);
    game->Tap("PreviousChapter");
    Play(Waves(1));
    ClearWave();
    LeaveResultScreen();
    EXPECT_EQ(Data().GetLevel(), 5);
    // One step back from chapter 5 is 4, which shows that the earlier chapter really was the one
    // played.
    EXPECT_EQ(Level().CurrentLevelIndex(), 4);
}

TEST_F(GameManagerTest, AChapterKeepsItsBestResult) {
    struct Attempt {
        int wavesCleared;
        bool baseIsHit;
        float progress;
    };
    constexpr int kWaves = 4;
    OpenMenu(1);
    // Progress is -1 with no wave cleared, 0 for one wave of four, 0.5 for a win with a damaged
    // base and 1 for a win without a scratch. The attempts share one save, so the third number is
    // the best result so far: three waves after a win leave 0.5 in place, and a damaged win after
    // a perfect one leaves 1.
    for (const Attempt attempt :
         {Attempt{0, true, -1}, {1, true, 0}, {4, true, 0.5f}, {3, true, 0.5f}, {4, false, 1}, {4, true, 1}}) {
        game->Tap("PreviousChapter");
        Play(Waves(kWaves));
        // A single point is enough to spoil a perfect result without putting the base at risk of
        // falling.
        if (attempt.baseIsHit) Level().baseDamageableEntity->TakeDamage(1);
        for (int wave = 0; wave < attempt.wavesCleared; ++wave) ClearWave();
        // An attempt that stops short needs a defeat to reach a result screen, so the next wave is
        // started and the base felled in it. With all four waves cleared the level is already won.
        if (attempt.wavesCleared < kWaves) {
            SpawnWave();
            FellBase();
        }
        LeaveResultScreen();
        EXPECT_EQ(Data().GetProgressValue(0), attempt.progress) << attempt.wavesCleared;
    }
}

TEST_F(GameManagerTest, ALossPaysTheKillsSoFarAndStopsTheWave) {
    Play({.waves = {{.enemyGroups = {Walkers(1)}}, {.enemyGroups = {Walkers(20, 0.5f)}}}});
    const int coinsBefore = DataManager::GetCoins();
    ClearWave();
    game->Tap("Fight");
    // With 20 walkers coming out spread over time, most are still to come when the base falls. The
    // four seconds after the fall would show any that the spawner went on releasing.
    game->Wait(2);
    FellBase();
    game->Wait(4);

    EXPECT_TRUE(UIManager::IsGameover());
    EXPECT_EQ(Level().GetActiveEnemyCount(), 0);
    // Only the single kill of the first wave is paid; the walkers swept off the field by the
    // defeat earn nothing.
    EXPECT_EQ(DataManager::GetCoins(), coinsBefore + content::Zombie(EnemyType::NormalZombie)->stats.gold);
    EXPECT_EQ(Data().GetLevel(), 0);
    EXPECT_TRUE(log.Has("level_failed wave 2"));
    EXPECT_NE(Music(), "bgm_battle_B");
}

TEST_F(GameManagerTest, AnAbandonedFightIsNeverAClearedWave) {
    Play({.waves = {{.enemyGroups = {Walkers(20, 0.5f)}}}});
    game->Tap("Fight");
    game->Wait(1.2f);
    Go("Pause");
    Go("Home");
    // The tutorial can resume the game from behind the menu.
    UIManager::onResumeGame.Raise();
    game->Wait(5);

    EXPECT_EQ(*UIManager::gameState, GameState::MENU);
    EXPECT_EQ(Level().GetActiveEnemyCount(), 0);
    // Still -1, the value of a chapter without a cleared wave. This is the level's only wave, so
    // taking the emptied field for a cleared one would have recorded a win.
    EXPECT_EQ(Data().GetProgressValue(0), -1);
    EXPECT_EQ(Music(), "bgm_menu_A");
    // Wherever he stood, he would stick out of the menu's own scene.
    EXPECT_FALSE(Level().playerController->Owner().IsActive());
}

TEST_F(GameManagerTest, APauseFreezesZombiesButNotTheSpawner) {
    Play({.waves = {{.enemyGroups = {Walkers(2, 3)}}}});
    game->Tap("Fight");
    game->Wait(2);
    game->Tap("Pause");
    // Needs one zombie to be out after two seconds. The second comes during the pause and makes
    // the count 2 below.
    const Ref<Object> zombie = Level().ActiveEnemies()[0];
    const Vec3 frozenAt = zombie->Position();

    game->Wait(3);
    EXPECT_EQ(Level().GetActiveEnemyCount(), 2);
    EXPECT_LT(Distance(zombie->Position(), frozenAt), 0.01f);
    EXPECT_EQ(Music(), "bgm_battle_B");

    Go("Resume");
    // There is no wait of its own here: the zombie has to cover the distance in the time that Go
    // takes.
    EXPECT_GT(Distance(zombie->Position(), frozenAt), 0.2f);
}

TEST_F(GameManagerTest, TheKeyAOpensTheSkillPickInALevelAndOnlyThere) {
    const auto pressA = [this] {
        Input::FeedKey('a');
        game->Wait(kScreenChange);
        return *UIManager::gameState;
    };
    OpenMenu();
    EXPECT_EQ(pressA(), GameState::MENU);
    Play(Waves(1));
    EXPECT_EQ(pressA(), GameState::MENUGAME);
    EXPECT_TRUE(Level().IsGamePaused());
    // Picking a card closes the skill pick, which must be gone before Fight can be tapped.
    Go("SkillCard0");
    game->Tap("Fight");
    EXPECT_EQ(pressA(), GameState::MENUGAME) << "in a fight too";
}

TEST_F(GameManagerTest, ANewLevelStartsAfresh) {
    Play(Waves(2));
    // A reference held through the menu and into the next level, so the same rider object has to
    // serve both.
    const Object& rider = Level().playerController->Owner();
    const Vec3 spawnPoint = rider.Position();
    Level().AddGold(500);
    Level().UpdateStat(StatType::Swift, 0.5f);
    Level().baseDamageableEntity->TakeDamage(10);
    game->Stick({1, 0}, 0.5f);
    // Without a real move away from the spawn point, the check of his return at the end would
    // prove nothing.
    ASSERT_GT(Distance(rider.Position(), spawnPoint), 1);
    ClearWave();

    Go("Pause");
    Go("Home");
    Go("Play");
    // A new level starts with the configured silver, not with zero and not with the 500 added
    // above.
    EXPECT_EQ(Level().PlayerCurrency(), Level().GameConfig()->silverStart);
    EXPECT_EQ(Level().GoldCollect(), 0);
    EXPECT_EQ(Level().swift, 0);
    EXPECT_TRUE(Level().baseDamageableEntity->IsFullHealth());
    EXPECT_LT(Distance(rider.Position(), spawnPoint), 0.01f);
    EXPECT_TRUE(game->Sees("Wave 1/2"));
}

// A pool that grows in a fight names what it adds as extra. Every zombie of a wave bigger than the pool's first fill,
// in every kind, is made while the level loads.
TEST_F(GameManagerTest, AWaveTakesEveryZombieFromThoseMadeAsTheLevelLoaded) {
    const Ostrel::EnemyGroup brutes = {.enemyData = content::Zombie(EnemyType::TankingZombie), .count = 12};
    // The walkers of the second wave come in two groups, 14 and 16, with the brutes between them.
    // The pool must therefore hold 30 walkers at once, not just the larger group.
    Play({.waves = {{.enemyGroups = {Walkers(5)}}, {.enemyGroups = {Walkers(14), brutes, Walkers(16)}}}});
    ClearWave();
    game->Until("Wave 2/2", 5);
    SpawnWave();
    // 14 + 12 + 16 = 42. All of them must be out before the names are read, or an extra that came
    // later would go unnoticed.
    ASSERT_EQ(Level().GetActiveEnemies().Count(), 42);
    for (const auto& enemy : Level().GetActiveEnemies()) {
        EXPECT_EQ(enemy->Name().find("(Clone) e"), std::string::npos) << enemy->Name();
    }
}

}  // namespace
