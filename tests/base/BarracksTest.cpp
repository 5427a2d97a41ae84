/*
 * Puts barracks on one slot of the real scene and checks the life of their squad: training,
 * falling with the building, healing, bonuses and the choice of targets. Time runs on the game's
 * own clock, so the waits are chosen to end just before or just after an event. The rider does not
 * shoot here, so the harm done to zombies is the squad's work.
 */
#include "base/BaseTest.h"
#include "base/buildings/BarrackBuildingBehaviour.h"
#include "base/buildings/BuildingIds.h"
#include "combat/skills/StatType.h"
#include "combat/troops/AllyAI.h"
#include "combat/troops/BaseAllyBehavior.h"
#include "engine/nav/NavAgent.h"

using namespace engine;
using namespace BuildingIds;
using Corvex::StatType;
using Ostrel::BaseAllyBehavior;

namespace {

class BarracksTest : public BaseTest {
protected:
    // The slot is emptied first because building on an occupied slot would upgrade what stands
    // there, and the loops below raise a second kind in the same place.
    BarrackBuildingBehaviour& RaiseBarracks(const std::string& id) {
        Slot("FirstBarracksSlot").ResetSlot();
        return Raise<BarrackBuildingBehaviour>("FirstBarracksSlot", id);
    }
    static int AlliesOnField() { return FindAll<BaseAllyBehavior>().Count(); }
    static void Wound(BaseAllyBehavior& ally, float damage) { ally.TakeDamage(damage, {}, {}, HitType::Hit); }
};

TEST_F(BarracksTest, StartsWithAFullSquadAndTrainsOneReplacementAtATime) {
    BarrackBuildingBehaviour& barracks = RaiseBarracks(MeleeBarracks);
    EXPECT_EQ(AlliesOnField(), 2);
    for (const auto& ally : barracks.ActiveAllies()) Wound(*ally, kLethal);
    // A replacement takes between 8.9 s and 9.7 s. One ally at 9.7 s, not two, shows that the pair
    // is not trained side by side.
    game->Wait(8.9f);
    EXPECT_EQ(AlliesOnField(), 0);
    game->Wait(0.8f);
    EXPECT_EQ(AlliesOnField(), 1);
    game->Wait(30);
    EXPECT_EQ(AlliesOnField(), 2);
}

TEST_F(BarracksTest, WhicheverModelFallsTheSquadGoesAndReturnsWithTheBuilding) {
    BarrackBuildingBehaviour& barracks = RaiseBarracks(MeleeBarracks);
    for (const int squad : {2, 3}) {
        barracks.BaseDamageableEntity()->TakeDamage(kLethal);
        // Longer than the 9.7 s within which a standing barracks sends a replacement, so the empty
        // field shows that a fallen one trains nobody.
        game->Wait(12);
        EXPECT_EQ(AlliesOnField(), 0);
        Level().EnterBuildPhase();
        EXPECT_EQ(AlliesOnField(), squad);
        // The second pass then knocks down the upgraded model, whose squad is three.
        barracks.Upgrade();
    }
}

TEST_F(BarracksTest, TheRecallAndAnUpgradeHealTheWoundsThatZombiesMade) {
    BarrackBuildingBehaviour& barracks = RaiseBarracks(MeleeBarracks);
    BaseAllyBehavior& guard = *barracks.ActiveAllies()[0];
    const float fullHealth = guard.CurrentHealth();
    Wound(guard, 25);
    barracks.Upgrade();
    EXPECT_EQ(guard.CurrentHealth(), fullHealth);

    Level().UpdateStat(StatType::ShinyArmor, 0.5f);
    Level().UpdateStat(StatType::Toughness, 3);
    // Twice, so that a bonus applied anew at each recall would show: 1.5 times the health must not
    // become 2.25 times.
    for (int recall = 0; recall < 2; ++recall) {
        Wound(guard, 25);
        Level().EnterBuildPhase();
        EXPECT_EQ(guard.CurrentHealth(), 1.5f * fullHealth);
    }
}

TEST_F(BarracksTest, GuardsGainFromCombatTrainingAndArchersFromMarksmanship) {
    Level().UpdateStat(StatType::CombatTraining, 0.5f);
    Level().UpdateStat(StatType::Marksmanship, 1);
    for (const auto& [id, factor] : {std::pair{MeleeBarracks, 1.5f}, std::pair{ArcherBarracks, 2.0f}}) {
        const float damage = factor * RaiseBarracks(id).allyStats.Damage;
        const Dummy target = AddDummy({5, 0, 3.5f});
        ASSERT_TRUE(game->WaitUntil([&] { return !target.hits->empty(); }, 6)) << id;
        EXPECT_EQ(target.hits->front(), damage) << id;
        Remove(target);
    }
}

TEST_F(BarracksTest, ASquadAloneGoesOutAndClearsASmallWave) {
    for (const char* id : {MeleeBarracks, ArcherBarracks}) {
        RaiseBarracks(id);
        SpawnWave();
        EXPECT_TRUE(game->WaitUntil([] { return Level().CurrentPhase() == GamePhase::BuildPhase; }, 30)) << id;
    }
}

TEST_F(BarracksTest, AnAllyChasesWhatItCanSeeButNotOnTheWayHome) {
    const Object& guard = RaiseBarracks(MeleeBarracks).ActiveAllies()[0]->Owner();
    const AllyAI& brain = *guard.Get<AllyAI>();
    const Vec3 home = guard.Position();
    const Dummy target = AddDummy(home + kForward * 11.0f);
    game->Wait(1);
    EXPECT_FALSE(brain.CurrentTarget());

    target.zombie->Owner().SetPosition(home + kForward * 9.5f);
    game->Wait(3);
    EXPECT_GT(Distance(guard.Position(), home), 4);

    Level().EnterBuildPhase();
    // The recall has to drop the target, or this wait would end at once with the guard still more
    // than 4 away.
    game->WaitUntil([&] { return static_cast<bool>(brain.CurrentTarget()); }, 6);
    EXPECT_LT(Distance(guard.Position(), home), 1.1f);
}

TEST_F(BarracksTest, AnAllyBackHomeLooksAgainOnlyWhenItsNextLookIsDue) {
    Object& guard = RaiseBarracks(MeleeBarracks).ActiveAllies()[0]->Owner();
    AllyAI& brain = *guard.Get<AllyAI>();
    const Dummy target = AddDummy(guard.Position() + kForward * 5.0f);
    // It looks twice a second, and one look falls in the frame that finds the zombie.
    ASSERT_TRUE(game->WaitUntil([&] { return static_cast<bool>(brain.CurrentTarget()); }, 2));
    // Called back from far, it stands still on the way.
    brain.SetSpawnPoint(guard.Position() - kForward * 5.0f);
    brain.ReturnToSpawn();
    guard.Get<NavAgent>()->speed = 0;
    // Looks fall due at 0.5 s and 1 s, so this ends between the two; the checks below come at 0.85
    // s and 1.15 s.
    game->Wait(0.75f);
    // Home is where it stands, and it gets there after one look fell due on the way, at 0.5 s.
    brain.SetSpawnPoint(guard.Position());
    game->Wait(0.1f);
    EXPECT_FALSE(brain.CurrentTarget());
    game->Wait(0.3f);
    EXPECT_EQ(brain.CurrentTarget(), &target.zombie->Owner());
}

}  // namespace
