/*
 * Follows soldiers from the house that sends them, along the pipes and over the jump to the field,
 * where further gates multiply them. Most tests use a drill, which switches the level's own
 * control off and starts combat by hand, so that no wave interferes with the count. Soldiers are
 * found by their index in the level's list of active ones, which follows the order of their
 * appearance. Their bodies are pooled, so the last test looks for anything that an earlier life
 * might leave behind.
 */
#include <algorithm>

#include "TroopLineTest.h"
#include "base/pipes/ArmySpawner.h"
#include "combat/enemies/EnemyData.h"
#include "combat/troops/ArmySoldierAI.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "data/DataManager.h"

using namespace engine;
using namespace TemplateSystems;

namespace {

using Rarity = PipeLine::TypeRarity;

class SoldierTest : public TroopLineTest {
protected:
    static int Soldiers() { return Level().ActiveArmys().Count(); }
    static ArmySoldierAI& SoldierAt(int index) { return *Level().ActiveArmys()[index]->Get<ArmySoldierAI>(); }

    // Puts a soldier on the field without a house or a line, for tests of the jump, the field
    // gates and the pool.
    static ArmySoldierAI& Recruit(Vec3 position) {
        const Shared<HerosInfoData> hero = DataManager::Instance()->GetInfoDataHero("1");
        return *ArmySoldierBehavior::Recruit(*hero->Data, {.hero = hero, .position = position});
    }

    // Combat for the troop line alone, with no zombies.
    static void StartDrill() {
        Level().SetEnabled(false);  // or it would declare the empty wave cleared
        // The phase is set before the event is raised, so the listeners already find the level in
        // combat.
        Level().SetCurrentPhase(GamePhase::CombatPhase);
        Level().OnCombatPhaseStart.Raise();
    }
};

TEST_F(SoldierTest, SoldiersRideTheLineMultiplyAtBothGatesAndWinTheWave) {
    // These two gates stand on the field. The straights laid below are the gates of the line
    // itself, where a Common one adds one copy and a Rare one two.
    Board().SetupMultiGate({{.indexPositon = 2, .multiplyCount = 3}, {.indexPositon = 4, .multiplyCount = 3}});
    Lay(kHouseUp, 1, 0);
    Lay(kUpright, 1, 1).SetRarity(Rarity::Rare);
    Lay(kUpright, 1, 2);
    // Longer than a soldier needs to appear, to show that a sound line rests until the fight.
    game->Wait(4);
    EXPECT_EQ(Soldiers(), 0);

    game->Tap("Fight");
    EXPECT_EQ(Soldiers(), 1);
    game->Wait(1.5f);
    // Two companions from the first gate and one from the second, which lets the companions pass.
    EXPECT_EQ(Soldiers(), 4);
    // The first wait finds the start of the jump and the second its end. With the second alone, a
    // soldier still in the pipes would count as landed.
    game->WaitUntil([] { return SoldierAt(0).IsJumping(); });
    game->WaitUntil([] { return !SoldierAt(0).IsJumping(); });
    EXPECT_NEAR(SoldierAt(0).Owner().Position().z, 4.5f, 0.1f);

    // Four soldiers make 12 at the first field gate, so 14 takes more than that.
    EXPECT_TRUE(game->WaitUntil([] { return Soldiers() >= 14; }, 4));
    game->Until("Wave 1 Completed !!", 60);
}

TEST_F(SoldierTest, AGateCopyIsSetToRidingSizeATenthOfASecondAfterItAppears) {
    Lay(kHouseUp, 1, 0);
    Lay(kUpright, 1, 1);
    Lay(kUpright, 1, 2);
    game->Tap("Fight");
    ASSERT_TRUE(game->WaitUntil([] { return Soldiers() == 2; }, 3));
    Object& copy = SoldierAt(1).Owner();
    // The size is spoilt on purpose, so the delayed setting can be seen to happen: not yet after
    // 0.05 seconds, but done after 0.15.
    copy.SetLocalScale(1);
    game->Wait(0.05f);
    EXPECT_EQ(copy.LocalScale(), Vec3(1));
    game->Wait(0.1f);
    EXPECT_EQ(copy.LocalScale(), Vec3(ArmySoldierBehavior::kRidingScale));
}

TEST_F(SoldierTest, EachCheckStartsAFaultyLineOnItsRouteAndStopsItAgain) {
    // The stone stands at the exit of the corner, so the line is faulty from the start.
    Board().GetTileAt(2, 2)->SetType(TilePipe::Type::Stone);
    PipeLine& house = Lay(kHouseRight, 1, 1);
    Lay(kLeftUp, 2, 1);
    ASSERT_TRUE(house.IsErrored());
    StartDrill();
    // The start of combat alone sends nobody down a faulty line.
    game->Wait(4);
    EXPECT_EQ(Soldiers(), 0);

    // A check during combat sends one soldier, then the spawner stops again, so four more seconds
    // bring no second one.
    Board().CheckAndConnectPaths();
    EXPECT_EQ(Soldiers(), 1);
    EXPECT_FALSE(house.Owner().Get<Corvex::Combat::ArmySpawner>()->IsRunning());
    game->Wait(4);
    EXPECT_EQ(Soldiers(), 1);
}

TEST_F(SoldierTest, ARarerHouseIsFasterAndAPauseHoldsIt) {
    PipeLine& house = Lay(kHouseUp, 0, 0);
    house.SetRarity(Rarity::SuperImmortal);
    // The rarity shortens these 3 seconds to about 2: one soldier after 1.9 seconds of play, two
    // after 2.1. The 5 seconds of the pause must not count.
    house.Owner().Get<Corvex::Combat::ArmySpawner>()->spawnInterval = 3;
    // A corner adds no copies, so the count shows the house alone.
    Lay(kDownLeft, 0, 1);
    StartDrill();
    game->Wait(1.9f);
    Level().PauseGame();
    game->Wait(5);
    Level().ResumeGame();
    EXPECT_EQ(Soldiers(), 1);
    game->Wait(0.2f);
    EXPECT_EQ(Soldiers(), 2);
}

TEST_F(SoldierTest, ASoldierAndHisCopiesKeepTheRarityOfTheirOwnHouse) {
    const Shared<HerosInfoData> hero = DataManager::Instance()->GetInfoDataHero("1");
    // Round figures with no spread in the damage make the expected values exact.
    hero->Data->stats.hp = 100;
    hero->Data->stats.damage = {100, 100};
    DataManager::Instance()->GetHeroCardCollection("01")->Level = 11;
    Lay(kHouseUp, 0, 0).SetRarity(Rarity::SuperImmortal);
    Lay(kUpright, 0, 1);
    Lay(kHouseUp, 3, 0);
    Lay(kRightDown, 3, 1);
    StartDrill();
    game->Wait(1);

    ASSERT_EQ(Soldiers(), 3);
    // Level 11 brings the 100 to 200 for the Common house, and the highest rarity brings it to
    // 300. The third soldier is the copy made by the straight of the first house, and he has its
    // 300 although the straight itself is Common.
    const int expected[] = {300, 200, 300};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(SoldierAt(i).ArmySoldierBehavior()->GetMaxDamage(), expected[i]) << i;
        EXPECT_EQ(SoldierAt(i).ArmySoldierBehavior()->CurrentHealth(), expected[i]) << i;
    }
}

TEST_F(SoldierTest, AShortJumpRisesLessAndHangsThroughAPause) {
    ArmySoldierAI& soldier = Recruit({5, 0, 10});
    soldier.StartJumpToPosition({8, 0, 10}, 2, 1);
    // The 29 frames bring him close to the top of the jump, which is about 1.3 and not the 2 that
    // was passed in.
    game->Step(29);
    Level().PauseGame();
    // The pause outlasts the rest of the jump, so a timer that kept running would have landed him.
    game->Wait(2);
    EXPECT_NEAR(soldier.Owner().Position().y, 1.3f, 0.01f);

    Level().ResumeGame();
    // Only the remainder of the jump is left to wait for.
    EXPECT_TRUE(game->WaitUntil([&] { return !soldier.IsJumping(); }, 0.6f));
    EXPECT_NEAR(soldier.Owner().Position().x, 8, 0.01f);
}

TEST_F(SoldierTest, AFieldGateMultipliesEachSoldierOnceAndOnlyInCombat) {
    Board().SetupMultiGate({{.indexPositon = 3, .multiplyCount = 4}});
    // Before combat the gate lets him through uncounted.
    Recruit({0, 0, 5});
    game->Wait(2);
    EXPECT_EQ(Soldiers(), 1);

    // The next soldier has the same body, which the gate must have forgotten.
    Level().ClearAllEnemies();
    StartDrill();
    Object& soldier = Recruit({0, 0, 5}).Owner();
    game->Wait(2);
    EXPECT_EQ(Soldiers(), 4);

    // He goes back in front of the gate and walks through it again, and the count must stay at 4.
    soldier.SetPosition({0, 0, 5});
    game->Wait(2);
    EXPECT_EQ(Soldiers(), 4);
}

TEST_F(SoldierTest, NothingOfAPooledSoldiersLifeReachesTheNext) {
    Lay(kHouseUp, 1, 0);
    Lay(kUpright, 1, 1).SetRarity(Rarity::SuperImmortal);
    StartDrill();
    ASSERT_TRUE(game->WaitUntil([] { return Soldiers() == 2; }));
    // Far more damage than his health, so he is dead but still in the list.
    SoldierAt(1).ArmySoldierBehavior()->TakeDamage(1e6f, kZero, kZero, HitType::Hit);
    // A copy of the list, since the next step empties the original.
    const GameManager::Units bodies = Level().ActiveArmys();

    // One is in mid-ride with five copies to come, and the other waits for his release.
    Level().ClearAllEnemies();
    // The pause keeps the new soldiers from walking off, so any movement must come from an earlier
    // life.
    Level().PauseGame();
    const Vec3 place{6, 0, 10};
    Recruit(place);
    Recruit(place);
    // The pool must have handed out the same two bodies, in whichever order, or the rest would
    // prove nothing.
    ASSERT_TRUE(std::ranges::is_permutation(bodies, Level().ActiveArmys()));
    // Long enough for copies or a release still pending from before to show themselves.
    game->Wait(2.5f);

    ASSERT_EQ(Soldiers(), 2);
    for (const Ref<Object>& body : bodies) {
        EXPECT_LT(Distance(body->Position(), place), 0.5f);
        // A handler left from the previous life would be called when the new soldier falls.
        EXPECT_EQ(body->Get<ArmySoldierAI>()->onOutOfAction.HandlerCount(), 0);
    }
}

}  // namespace
