/*
 * Stops a running battle and checks both sides of a pause: fighters keep their place and health
 * and fire nothing, while enemies, allies, coins and conveyor cards carry on arriving. SetUp
 * leaves the game paused with a finger still down on the joystick, so each test starts inside the
 * pause and takes its own snapshot before it acts. The first test also resumes the game and
 * expects movement.
 */
#include "base/buildings/SlotBuildingBehaviour.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/bullets/PlayerBulletBehavior.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "engine/scene/Find.h"
#include "framework/effects/EffectCollectCoin.h"
#include "run/conveyor/MergeCardHeros.h"
#include "support/LevelTest.h"

namespace {

using namespace engine;
using Corvex::Combat::PlayerBulletBehavior;

const Vec2 kStickPlace{400, 760};

// A battle with every kind of fighter in it, paused while a bullet is in the air and the joystick is held.
class PauseTest : public LevelTest {
protected:
    void SetUp() override {
        // At 0.4 s apart, sixty walkers need about 24 s to appear, so the wave still has enemies
        // to send when the pause begins.
        Play({.waves = {{.enemyGroups = {Walkers(60, 0.4f)}}}});
        Build("LeftTowerSlot", "1");
        Build("FirstBarracksSlot", "4");
        game->Wait(2.5f);
        game->Tap("Fight");
        game->Wait(4);
        const auto hero = Data().GetInfoDataHero("1");
        ArmySoldierBehavior::Recruit(*hero->Data, {.hero = hero, .position = {4, 0, -8}});
        game->Wait(1);
        // A fatal failure in SetUp also skips the test body, so neither test runs without a bullet
        // in the air.
        ASSERT_TRUE(game->WaitUntil([] { return FindFirst<PlayerBulletBehavior>() != nullptr; }));
        game->Press(kStickPlace);
        UIManager::instance()->SetMenuPause();
    }

    static void Build(std::string_view slot, const std::string& building) {
        FindObject(slot, Inactive::Include)
            ->Get<SlotBuildingBehaviour>()
            ->BuildTower(Data().GetBuildingDataByID(building));
    }
};

TEST_F(PauseTest, EveryFighterStandsStill) {
    // What is in flight still lands.
    game->Wait(2);
    struct Fighter {
        Ref<CombatUnit> unit;
        Vec3 position;
        float health;
    };
    List<Fighter> fighters;
    for (const auto& unit : FindAll<CombatUnit>()) {
        // Recorded only after the wait above, so that damage from bullets already flying is part
        // of the health to compare with.
        if (!unit->IsDead()) fighters.Add({unit, unit->Owner().Position(), unit->CurrentHealth()});
    }
    const Vec3 riderPosition = Level().playerController->Owner().Position();

    // The finger from SetUp is still down, so this pushes the stick to the right; the rider must
    // ignore it.
    game->Slide(kStickPlace + Vec2(100, 0), 5);
    // Passes only if 4 s go by without a bullet, which also gives the fighters time in which they
    // could have moved.
    EXPECT_FALSE(game->WaitUntil([] { return FindFirst<PlayerBulletBehavior>() != nullptr; }, 4));
    EXPECT_EQ(Level().playerController->Owner().Position(), riderPosition);
    for (const Fighter& fighter : fighters) {
        EXPECT_LT(Distance(fighter.unit->Owner().Position(), fighter.position), 0.01f) << fighter.unit->Describe();
        EXPECT_EQ(fighter.unit->CurrentHealth(), fighter.health) << fighter.unit->Describe();
    }

    game->Release();
    Go("Resume");
    const auto hasMoved = [](const Fighter& fighter) { return fighter.unit->Owner().Position() != fighter.position; };
    // The strict comparison fails for an empty list (0 > 0), and with 5 fighters it asks for at
    // least 3 that moved.
    EXPECT_GT(fighters.Where(hasMoved).Count(), fighters.Count() / 2);
}

TEST_F(PauseTest, SpawningBulletsCoinsAndTheConveyorRunOn) {
    const auto liveAllies = [] {
        return FindAll<CombatUnit>().Where(
            [](Ref<CombatUnit> unit) { return !unit.As<BaseEnemyBehavior>() && !unit->IsDead(); });
    };
    ASSERT_FALSE(liveAllies().empty());
    // No ally survives this, so the allies that liveAllies finds later, when it searches afresh,
    // must have spawned during the pause.
    for (const auto& ally : liveAllies()) ally->TakeDamage(1e6f, {}, {}, HitType::Hit);
    const int enemiesBefore = Level().GetActiveEnemyCount();
    const int cardsBefore = Hud().mergeCardHerosCtr->Cards().Count();
    const int goldBefore = Level().PlayerCurrency();
    EffectCollectCoin::Instance()->SpawnCoinsAtPosition(kZero, 1000);

    EXPECT_TRUE(game->WaitUntil([] { return !FindFirst<PlayerBulletBehavior>(); }, 2));
    game->Wait(10);
    EXPECT_GT(Level().GetActiveEnemyCount(), enemiesBefore);
    EXPECT_FALSE(liveAllies().empty());
    EXPECT_NE(Hud().mergeCardHerosCtr->Cards().Count(), cardsBefore);
    EXPECT_GE(Level().PlayerCurrency(), goldBefore + 1000);
}

}  // namespace
