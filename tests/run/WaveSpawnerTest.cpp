/*
 * Checks where and when a wave's enemies appear, when the wave counts as over, and what announces
 * it on the screen. Waves are built from Walkers groups and played in the real level, mostly by
 * tapping Fight; the two geometry tests need no game and call the calculation directly.
 */
#include "run/waves/WaveSpawner.h"

#include "engine/scene/Find.h"
#include "engine/ui/Label.h"
#include "run/waves/SpawnDirectionLine.h"
#include "run/waves/SpawnDirectionUI.h"
#include "run/waves/SpawnPositionUtility.h"
#include "support/LevelTest.h"

namespace {

using namespace engine;
using WaveSpawnerTest = LevelTest;

TEST(SpawnPosition, LiesOnTheCircleShiftedByTheOffset) {
    // On the axes the offset moves the point sideways. On the diagonals it is added to each signed
    // radius before scaling by 0.707: (10 + 2) * 0.707 = 8.484 and (-10 + 2) * 0.707 = -5.656. The
    // tolerance is tight enough to tell 0.707 from 0.7071.
    const std::pair<SpawnDirection, Vec3> cases[] = {
        {SpawnDirection::Top, {2, 0, 10}},
        {SpawnDirection::Down, {2, 0, -10}},
        {SpawnDirection::Left, {-10, 0, 2}},
        {SpawnDirection::Right, {10, 0, 2}},
        {SpawnDirection::TopLeft, {-5.656f, 0, 8.484f}},
        {SpawnDirection::TopRight, {8.484f, 0, 8.484f}},
        {SpawnDirection::DownLeft, {-5.656f, 0, -5.656f}},
        {SpawnDirection::DownRight, {8.484f, 0, -5.656f}},
        {SpawnDirection::Random, {0, 0, 0}},
    };
    for (const auto& [side, point] : cases) {
        EXPECT_LT(Distance(SpawnPositionUtility::GetSpawnPosition(side, 10, 2), point), 1e-4f) << EnumName(side);
    }
}

TEST_F(WaveSpawnerTest, DelaysAddUpAndGroupsOverlap) {
    // The first group spawns at 1 s and, 3 s later, at 4 s. The next ones do not wait for it:
    // their delays add up to 1 + 0.5 + 0.5 = 2 s, the empty group's included, and the last two
    // walkers appear together.
    Play({.waves = {{.enemyGroups = {Walkers(2, 3), Walkers(0, 9, 0.5f), Walkers(1, 9, 0.5f), Walkers(1)}}}});
    Level().StartCombatPhase();
    Level().PauseGame();

    float now = 0;
    for (const auto& [time, enemies] : {std::pair{0.9f, 0}, {1.1f, 1}, {1.9f, 1}, {2.1f, 3}, {3.9f, 3}, {4.1f, 4}}) {
        // The times count from the start, so each wait covers only the step from the previous one.
        game->Wait(time - std::exchange(now, time));
        EXPECT_EQ(Level().GetActiveEnemyCount(), enemies) << time;
        EXPECT_EQ(Spawner().IsCurrentWaveComplete(), enemies == 4) << time;
    }
}

TEST_F(WaveSpawnerTest, AnEmptyFieldIsNoWinWhileMoreAreToCome) {
    Play({.waves = {{.enemyGroups = {Walkers(2, 5)}}}});
    game->Tap("Fight");
    // The first walker comes at about 1 s and the second 5 s after it, so the field is empty in
    // between.
    game->Wait(1.2f);
    KillEnemies();
    game->Wait(3);
    EXPECT_EQ(Level().GetActiveEnemyCount(), 0);
    EXPECT_EQ(Level().CurrentPhase(), GamePhase::CombatPhase);
}

TEST_F(WaveSpawnerTest, AKindWithoutAPoolIsSkipped) {
    const Ostrel::EnemyGroup strangers{.enemyData = Share(EnemyData{.prefab = Prefab("Stranger", [](Object&) {})}),
                                       .count = 1};
    Play({.waves = {{.enemyGroups = {strangers, Walkers(1)}}}});
    // This waits for the wave to complete, so the skipped enemy must not hold it up.
    SpawnWave();
    EXPECT_EQ(Level().GetActiveEnemyCount(), 1);
    EXPECT_TRUE(log.Has("Failed to spawn enemy from pool: Stranger"));
}

TEST_F(WaveSpawnerTest, AHastyFightStillNamesItsOwnWave) {
    Play(Waves(3));
    // Returns in the frame of the clearing, so the next fight starts before anything between the
    // waves can run.
    ClearWave();
    Level().StartCombatPhase();
    game->Wait(0.5f);
    EXPECT_TRUE(game->Sees("Wave 2/3"));
}

TEST_F(WaveSpawnerTest, IndicatorsCountEachSideUntilTheFightBegins) {
    Ostrel::EnemyGroup flank = Walkers(4);
    flank.spawnDirection = SpawnDirection::Left;
    Play({.waves = {{.enemyGroups = {Walkers(5), flank, Walkers(3)}}}});
    game->Wait(2);

    const Object& area = Hud().SpawnDirectionUI()->Owner();
    const auto counts = area.GetAllInChildren<Label>();
    ASSERT_EQ(counts.Count(), 2);
    // The two groups from the default side share one indicator, 5 + 3, and the flank has its own.
    EXPECT_EQ(counts[0]->Text(), "8");
    EXPECT_EQ(counts[1]->Text(), "4");
    EXPECT_NEAR(UiRect::Of(*area.Children()[0]).AnchorMin().y, 1, 0.01f);
    EXPECT_NEAR(UiRect::Of(*area.Children()[1]).AnchorMin().x, 0, 0.01f);
    EXPECT_EQ(FindAll<Ostrel::SpawnDirectionLine>().Count(), 2);

    game->Tap("Fight");
    EXPECT_TRUE(area.Children().empty());
    EXPECT_TRUE(FindAll<Ostrel::SpawnDirectionLine>().empty());
}

TEST(SpawnIndicator, StopsWhereItsRayLeavesTheScreen) {
    const Rect screen{{0, 0}, {100, 200}};
    // From the centre, {1, 4} meets the top after 25 steps at x = 50 + 25 = 75, long before the
    // right side. A zero direction stays at the centre.
    const std::pair<Vec2, Vec2> cases[] = {
        {{1, 4}, {75, 200}}, {{0, -1}, {50, 0}}, {{2, 1}, {100, 125}}, {{-1, 0}, {0, 100}}, {{0, 0}, {50, 100}},
    };
    for (const auto& [direction, point] : cases)
        EXPECT_EQ(SpawnDirectionUI::EdgePoint(screen, {50, 100}, direction), point);
}

}  // namespace
