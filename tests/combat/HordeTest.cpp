/*
 * Plays the launched game at the level of whole fights: enemies are spawned into a running level,
 * time is advanced, and health and positions are read back. The constructor must reach the first
 * chapter before it takes the level instance, since the tests work through that pointer. Enemies
 * get their data before they are initialised, and are then registered with the level.
 */
#include "combat/BaseDamageableEntity.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/avatar/PlayerAttackController.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "content/tables/Zombies.h"
#include "framework/pools/EnemyPoolManager.h"
#include "run/GameManager.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// The shipped zombies and rider in the first level of the shipped scene.
class HordeTest : public GameTest {
protected:
    HordeTest() : GameTest({.skipTutorial = true}) {
        game->Launch();
        game->Until("Chapter 1");
        game->Wait(2);
        level = GameManager::Instance();
    }

    BaseEnemyBehavior& Spawn(const Shared<EnemyData>& kind, Vec3 position) {
        const Ref<Object> object = Corvex::EnemyPoolManager::SpawnEnemy(kind->prefab.Name(), position, kNoRotation);
        BaseEnemyBehavior& zombie = *object->Get<BaseEnemyBehavior>();
        zombie.SetEnemyData(kind, 1);
        zombie.Initialise();
        level->RegisterEnemy(object);
        return zombie;
    }

    Ref<GameManager> level;
};

TEST_F(HordeTest, EveryKindGetsAtTheBaseFromEverySide) {
    // The rider must not shoot here, or a zombie could fall before it reaches the base.
    level->playerController->playerAttackController->SetEnabled(false);
    BaseDamageableEntity& base = *level->baseDamageableEntity;
    for (const Shared<EnemyData>& kind : content::Zombies().enemies) {
        for (const float bearing : {0.0f, 100.0f, 180.0f, 315.0f}) {
            // Healing first makes any later loss of health the work of the zombie spawned in this
            // round.
            base.HealAll();
            Spawn(kind, Euler(0, bearing, 0) * kForward * 15.0f);
            EXPECT_TRUE(game->WaitUntil([&] { return !base.IsFullHealth(); }, 30))
                << kind->prefab.Name() << " from " << bearing;
            level->ClearAllEnemies();
        }
    }
}

TEST_F(HordeTest, EveryKindFallsToTheRidersArrows) {
    level->playerController->playerAttackController->Initialize(10000);
    for (const Shared<EnemyData>& kind : content::Zombies().enemies) {
        const BaseEnemyBehavior& zombie = Spawn(kind, {1, 0, 10});
        EXPECT_TRUE(game->WaitUntil([&] { return zombie.CurrentHealth() == 0; }, 2)) << kind->prefab.Name();
    }
    game->Wait(2);
    EXPECT_EQ(level->GetActiveEnemyCount(), 0);
}

TEST_F(HordeTest, TheRiderBleedsOutsideTheZoneAndMendsInsideItOnlyBetweenWaves) {
    Object& rider = level->playerController->Owner();
    const PlayerHeroEntity& hero = *level->playerController->playerHeroEntity;
    const Vec3 home = rider.Position();
    const Vec3 outside{0, 0, 14};
    const auto changeAt = [&](Vec3 place, float seconds) {
        const float before = hero.CurrentHealth();
        rider.SetPosition(place);
        game->Wait(seconds);
        return hero.CurrentHealth() - before;
    };
    // Outside the zone he loses 10 a second, in either phase; at home he regains a tenth of his
    // maximum a second, but nothing once combat has started.
    EXPECT_EQ(changeAt(outside, 5), -50);
    EXPECT_FLOAT_EQ(changeAt(home, 1), hero.MaxHealth() / 10);
    level->StartCombatPhase();
    EXPECT_EQ(changeAt(outside, 2), -20);
    EXPECT_EQ(changeAt(home, 2), 0);
}

TEST_F(HordeTest, ANewLevelPutsAFallenRiderBackInTheSaddleForGood) {
    Object& rider = level->playerController->Owner();
    const Vec3 home = rider.Position();
    game->Stick({1, 0}, 0.5f);
    // He has to be clearly away from home, or the position check after the replay would prove
    // nothing.
    ASSERT_GT(rider.Position().x, 1);
    level->playerController->playerHeroEntity->TakeDamage(10000);

    level->ReplayLevel();
    EXPECT_EQ(rider.Position(), home);
    EXPECT_TRUE(level->playerController->playerHeroEntity->IsFullHealth());
    game->Stick({-1, 0}, 0.5f);
    // Two seconds is the length of a respawn, so one left over from the fall would fire within
    // this wait and undo the ride to the left.
    game->Wait(2);
    EXPECT_LT(rider.Position().x, -1) << "the old respawn must not fetch him back";
}

}  // namespace
