/*
 * Plays the timed mode through launch, rounds, pause, restart, defeat and victory, and watches the
 * idle battle behind the menu. The tests tap through the real game or call LevelController and
 * ActiveRoom directly, then read the outcome from the room, the saved data and the current screen.
 * Several replace the chapter by a tiny one through PlayTimed, so that a whole run takes seconds
 * and its numbers can be worked out by hand.
 */
#include "support/TimedRunTest.h"

#include "combat/bullets/EnemyBulletBehavior.h"
#include "content/prefabs/Bullets.h"
#include "engine/physics/Collider.h"
#include "run/timed/AFKCombatController.h"
#include "run/timed/LevelController.h"

using namespace engine;

namespace {

// The launch of a new player, who lands straight in a level.
class FirstLaunchTest : public TimedRunTest {
protected:
    // Base constructors run first, so this replaces a value that a base fixture stored under the
    // key, and it is in place before Launch.
    FirstLaunchTest() { Store::SetInt("First", 0); }
};

TEST_F(FirstLaunchTest, StartsTheLevelOnceWithTheStatisticsAndTheMainHero) {
    game->Launch();
    game->Wait(1);

    EXPECT_TRUE(UIManager::IsGame());
    EXPECT_EQ(Store::GetInt(DataManager::GAMEPLAY_SESSIONS_KEY), 1);
    EXPECT_EQ(log.Count("Start Spawning Enemies"), 1);
    EXPECT_EQ(Stats().Level(), 1);
    ASSERT_EQ(Player().Characters().Count(), 1);
    EXPECT_EQ(Player().Characters()[0]->Owner().Name(), "[CHARACTER_Main]");
    EXPECT_FALSE(Timed().IsGamePaused());
    EXPECT_FALSE(Timed().afkCombatController->IsActiveAndEnabled());
}

TEST_F(TimedRunTest, TheShippedChapterDoesNothingToALevel) {
    OpenMenu();
    EXPECT_TRUE(Timed().IsGamePaused());
    Go("Play");
    game->Wait(30);

    // An empty room could also mean that spawning never began, so the running flag is checked as
    // well.
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
    EXPECT_TRUE(ActiveRoom::GetAliveEnemies().empty());
    EXPECT_LT(ActiveRoom::ProgressPercentage(), 0.001f);
    EXPECT_TRUE(Player().IsFullHeroes());
    const Object& hero = Player().Characters()[0]->Owner();
    EXPECT_FALSE(hero.Get<Collider>());
    EXPECT_FALSE(Player().Characters()[0]->gunBehaviour);
}

TEST_F(TimedRunTest, GoesThroughEverDenserRoundsToItsBoss) {
    // Rounds fill 9 s. They begin at 0, 3, 5.25 and 8.25 s, and one that begins at t has 2 (1 + 5 t / 9) enemies.
    PlayTimed({.roundDatas = {Round(EnemyType::NormalZombie, 2), Round(EnemyType::Boss_Chapter_1, 0, LevelType::Boss),
                              Round(EnemyType::TankingZombie, 2)},
               .totalLevelTime = 10000,
               .intervalEachEnemy = 500,
               .intervalEachRound = 2000});
    Level().PauseGame();  // The zombies hold still; the timed run has a pause of its own.
    List<float> progress;
    ActiveRoom::OnProgressUpdated.Add(nullptr, [&](float value) { progress.Add(value); });

    ASSERT_TRUE(game->WaitUntil([] { return !ActiveRoom::IsSpawningEnemies(); }, 12));
    // The handler writes to a local list, so it leaves the shared event before that list goes
    // away.
    ActiveRoom::OnProgressUpdated.Clear();

    // The formula gives 2, 5.33, 7.83 and 11.17 enemies for the four starts, rounded to 2, 5, 8
    // and 11. The two zombie kinds take turns, and the boss comes last although its round is
    // listed second.
    List<EnemyType> expected(2, EnemyType::NormalZombie);
    expected.insert(expected.end(), 5, EnemyType::TankingZombie);
    expected.insert(expected.end(), 8, EnemyType::NormalZombie);
    expected.insert(expected.end(), 11, EnemyType::TankingZombie);
    expected.Add(EnemyType::Boss_Chapter_1);
    List<EnemyType> spawned;
    for (const auto& enemy : ActiveRoom::GetAliveEnemies()) spawned.Add(enemy->EnemyData()->enemyType);
    EXPECT_EQ(spawned, expected);
    // These are the starts of rounds two to four as shares of the 9 s, followed by 1 twice.
    EXPECT_EQ(progress, (List<float>{3000 / 9000.0f, 5250 / 9000.0f, 8250 / 9000.0f, 1, 1}));
    EXPECT_TRUE(Hud().UIWarningBoss->IsActive());
}

TEST_F(TimedRunTest, ThePauseHoldsTheSpawningAndTheMenuClearsIt) {
    PlayTimed({.roundDatas = {Round(EnemyType::NormalZombie, 50)}});
    game->Wait(1);
    Go("Pause");
    // Kept for the whole test: its count is the mark for the pause and the resume, and its units
    // are looked at again after the room has been emptied.
    const ActiveRoom::Enemies enemies = ActiveRoom::GetAliveEnemies();
    game->Wait(3);
    EXPECT_EQ(ActiveRoom::GetAliveEnemies().Count(), enemies.Count());
    Go("Resume");
    game->Wait(1);
    EXPECT_GT(ActiveRoom::GetAliveEnemies().Count(), enemies.Count());

    Go("Pause");
    Go("Home");
    game->Wait(2);
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
    EXPECT_TRUE(ActiveRoom::GetAliveEnemies().empty());
    // The kept references still reach the units, which must be switched off and not merely missing
    // from the room's list.
    for (const auto& enemy : enemies) EXPECT_FALSE(enemy->Owner().IsActive());
    EXPECT_TRUE(Player().Characters().empty());
}

TEST_F(TimedRunTest, ARestartedSpawningOutlivesTheOneItReplaced) {
    PlayTimed({.roundDatas = {Round(EnemyType::NormalZombie, 1)}});
    game->Wait(0.2f);
    LevelController::LoadCurrentLevel();
    game->Wait(2.9f);
    // If the replaced spawning still ran, it could add an enemy of its own or clear the flag that
    // now belongs to the new one.
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
    EXPECT_EQ(ActiveRoom::GetAliveEnemies().Count(), 1);
}

TEST_F(TimedRunTest, RoundsWithoutEnemiesOrDelaysDoNotHangTheGame) {
    PlayTimed({.roundDatas = {RoundData{}}, .intervalEachEnemy = 0, .intervalEachRound = 0});
    // A round with no enemies and no delays takes no time, so a loop that waited on those alone
    // would never give the frame back. That Step returns at all is the main check.
    game->Step(5);
    EXPECT_TRUE(ActiveRoom::IsSpawningEnemies());
}

TEST_F(TimedRunTest, AnEnemyThatDiedCanBeHitInItsNextLife) {
    PlayQuietly();
    BaseEnemyBehavior& first = SpawnDummy({0, 0, 3});
    first.TakeDamage(1000, {}, {}, HitType::Hit);
    game->Wait(2);
    ActiveRoom::ClearEnemies();

    BaseEnemyBehavior& second = SpawnDummy({0, 0, 3});
    // The same address shows that the object was reused; with a new one, the rest would prove
    // nothing about a second life.
    ASSERT_EQ(&second, &first);
    SummonFighter(HeroeType::Main);
    EXPECT_TRUE(game->WaitUntil([&] { return second.IsDead(); }, 10));
}

TEST_F(TimedRunTest, IsLostWhenShotsWearTheHealthDown) {
    // The second shot lands about two thirds of the way through.
    PlayTimed({.roundDatas = {RoundData{}}, .totalLevelTime = 10000, .intervalEachRound = 1000});
    const int coins = DataManager::GetCoins();
    Object& hero = SummonFighter(HeroeType::Main).Owner();
    const auto shoot = [&] {
        Instantiate<EnemyBulletBehavior>(content::GlobPrefab(), {.position = kSpawnPoint}).Initialise(60, 20, 50, hero);
        game->Wait(0.4f);
    };
    // A gain of 1 comes on top of the base amount, so the victim pays twice its gold.
    Stats().goldGain = 1;
    BaseEnemyBehavior& victim = SpawnDummy({12, 0, 0});
    ActiveRoom::HandleEnemyDied(victim);
    const int bounty = 2 * victim.Gold();

    shoot();
    EXPECT_EQ(Stats().CurrentHealth(), 40);
    // Together with the 0.4 s inside shoot this puts 6 s between the two shots, which is the
    // survival time expected below. The first shot takes health from 100 to 40, and the second
    // takes 60 more.
    game->Wait(5.6f);
    EXPECT_TRUE(UIManager::IsGame());
    shoot();

    EXPECT_TRUE(UIManager::IsGameover());
    EXPECT_FALSE(ActiveRoom::IsSpawningEnemies());
    EXPECT_EQ(DataManager::GetCoins(), coins + bounty);
    EXPECT_EQ(Data().GetProgressValue(0), 0);
    EXPECT_EQ(Data().GetLongestTimeSurvival(0), 6);
}

TEST_F(TimedRunTest, KeepsOnlyAResultThatIsNoWorseThanTheSavedOne) {
    PlayQuietly();
    const struct {
        float progress;
        bool complete;
        float health;
        float saved;
    } attempts[] = {
        {0.4f, false, 100, -1}, {0.6f, true, 100, 0}, {1, true, 99, 0.5f}, {0.6f, false, 100, 0.5f}, {1, true, 100, 1}};
    // The attempts share one save, so their order matters. The fourth changes nothing because 0.5
    // is already saved. The third and fifth differ by a single point of health, which decides
    // between 0.5 and 1.
    for (const auto& attempt : attempts) {
        Stats().SetCurrentHealth(attempt.health);
        LevelController::UpdateProgressReward(attempt.progress, attempt.complete);
        EXPECT_EQ(Data().GetProgressValue(0), attempt.saved) << attempt.progress;
    }
}

TEST_F(TimedRunTest, AKillThatIsReportedWinsOnlyOnceTheBossIsDown) {
    PlayTimed(
        {.roundDatas = {RoundData{}, Round(EnemyType::Boss_Chapter_1, 0, LevelType::Boss)}, .totalLevelTime = 1000});
    ASSERT_TRUE(game->WaitUntil([] { return !ActiveRoom::IsSpawningEnemies(); }, 5));
    // The other round is empty, so the boss is the first and only enemy in the room.
    BaseEnemyBehavior& boss = *ActiveRoom::GetAliveEnemies()[0];
    const int items = Data().BagEquipmentData().Count();
    // The report alone must not end the level while the boss lives; the same call after the damage
    // does.
    LevelController::OnEnemyKilled(boss);
    EXPECT_TRUE(UIManager::IsGame());

    boss.TakeDamage(1e6f, {}, {}, HitType::Hit);
    LevelController::OnEnemyKilled(boss);
    EXPECT_TRUE(UIManager::IsLevelComplete());
    EXPECT_GT(Data().BagEquipmentData().Count(), items);
    EXPECT_EQ(Data().GetProgressValue(0), 1);
    EXPECT_EQ(Data().GetLevel(), 1);
}

TEST_F(TimedRunTest, TheIdleBattleHoldsItsGroundAtAnyFrameRateAndLeavesNothingBehind) {
    OpenMenu();
    const AFKCombatController& battle = *Timed().afkCombatController;
    // The battle is not restarted between the two frame times, about 1800 short steps and then 300
    // long ones; only the measured distance starts anew.
    for (const float frame : {1 / 60.0f, 0.1f}) {
        float closest = kInfinity;
        for (float time = 0; time < 30; time += frame) {
            game->App().Step(frame);
            for (const auto& enemy : battle.ActiveEnemies()) {
                closest = std::min(closest, Distance(enemy->Position(), battle.playerTransform->Position()));
            }
        }
        EXPECT_GT(closest, 2) << frame;
        // The upper bound guards the lower one: if no enemy ever appeared, closest would stay
        // infinite and pass the first check.
        EXPECT_LT(closest, 10) << frame;
    }

    Go("Play");
    game->Wait(2);
    EXPECT_TRUE(battle.ActiveEnemies().empty());
    // An empty list does not show that the objects have left the scene, so their clones are looked
    // for by name too.
    EXPECT_FALSE(battle.Owner().FindChild("IdleZombie(Clone)"));
}

}  // namespace
