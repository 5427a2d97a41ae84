/*
 * Exercises enemies in the test arena: how their figures scale, how they take hits, die, return to
 * the pool and strike. A test either puts up a lone dummy or calls Spawn, which sets up the single
 * pooled zombie for a new life. As the pool holds one object, a second Spawn hands out the same
 * one, and two tests use this to look for state left over from the life before. The waits bracket
 * the moment at which an effect is due.
 */
#include "ArenaTest.h"
#include "combat/bullets/EnemyBulletBehavior.h"
#include "combat/enemies/EnemyLevelStat.h"
#include "content/prefabs/Bullets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/pools/EnemyPoolManager.h"

using namespace engine;
using Corvex::EnemyPoolManager;
using Ostrel::TargetType;

namespace {

class ZombieTest : public ArenaTest {
protected:
    ZombieTest() {
        auto& pools = Object::Create("Pools").Add<EnemyPoolManager>();
        // The pool copies nothing by hand: its prefab comes from kind, which is a member and so
        // already initialised when this body runs.
        pools.enemyPoolCases = {{.name = "Pooled", .enemyPrefab = kind->prefab, .poolSize = 1}};
        pools.Initialise();
    }

    BaseEnemyBehavior& Spawn(Vec3 position) {
        const Ref<Object> object = EnemyPoolManager::SpawnEnemy("Pooled", position, kNoRotation);
        BaseEnemyBehavior& zombie = *object->Get<BaseEnemyBehavior>();
        zombie.SetEnemyData(kind, 1);
        zombie.Initialise();
        game->RegisterEnemy(object);
        return zombie;
    }

    static void BuildPooled(Object& root) {
        auto& zombie = AddBody<NormalEnemyBehavior>(root);
        zombie.renderer = root.AddChild("Model").Add<MeshRenderer>();
        zombie.shawdowObj = root.AddChild("Shadow");
        GiveBrain(zombie, {TargetType::Base});
    }

    static int ShownTexts() { return FindAll<Corvex::FloatingTextBaseBehaviour>().Count(); }

    Shared<EnemyData> kind = Share(EnemyData{.prefab = {"Pooled", BuildPooled}, .stats = kStats});
};

TEST_F(ZombieTest, FiguresGrowInStepsAndAreCutToWholeNumbers) {
    // Growth is linear per step begun, and health is cut before it is scaled. At level 3, 99.9
    // becomes 99, then 99 * 1.5 = 148.5 gives 148; scaling first would give 149. Level 4 is still
    // in the first step, and level 5 begins the second: 99 * 2 = 198.
    game->enemyLevelStat = Share(
        EnemyLevelStat{{.startLevel = 3, .levelStep = 2, .damageFactor = 0.25f, .hpFactor = 0.5f, .castFactor = 1}});
    const auto data = Share(EnemyData{.stats = {.hp = 99.9f, .damage = {10, 20}, .gold = 3}});
    const struct {
        int level, health, damage, gold;
    } cases[] = {{2, 99, 10, 3}, {3, 148, 12, 6}, {4, 148, 12, 6}, {5, 198, 15, 9}};

    auto& zombie = Dummy(kZero);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        zombie.SetEnemyData(data, expected.level);
        EXPECT_EQ(zombie.CurrentHealth(), expected.health);
        EXPECT_EQ(zombie.GetMaxDamage(), expected.damage);
        EXPECT_EQ(zombie.Gold(), expected.gold);
    }
}

TEST_F(ZombieTest, AMissingKindFallsBackToTheFirst) {
    const auto icy = Share(EnemyData{.elementType = ElementType::Ice});
    const EnemiesDatabase database{{kind, icy}};
    EXPECT_EQ(database.GetEnemyData(EnemyType::NormalZombie, ElementType::Ice), icy);
    // The fallback is the first entry, even though icy shares the element that was asked for.
    EXPECT_EQ(database.GetEnemyData(EnemyType::MageZombie, ElementType::Ice), kind);
    EXPECT_TRUE(log.Has("[Enemies Database] Enemy of type MageZombie with element Ice is not found!"));
}

TEST_F(ZombieTest, OnlyRealHitsOnTheLivingCountAndShowANumber) {
    auto& zombie = Dummy(kZero);
    std::vector<float> healths;
    zombie.onHealthChanged.Add(nullptr, [&](float health) { healths.push_back(health); });

    // Zero and negative damage change nothing, 30 leaves 70, 500 stops at 0 instead of going
    // below, and the last 10 meets a zombie already dead.
    for (const float damage : {0.0f, -5.0f, 30.0f, 500.0f, 10.0f}) Hit(zombie, damage);
    EXPECT_EQ(healths, (std::vector<float>{70, 0}));
    EXPECT_EQ(ShownTexts(), 2);
}

TEST_F(ZombieTest, DiesAtOnceLeavesLaterAndComesBackWhole) {
    Structure(Tags::Base, kZero);
    auto& zombie = Spawn({0, 0, 10});
    Wait(0.5f);
    Hit(zombie, 100);
    const Vec3 fellAt = zombie.Owner().Position();
    EXPECT_FALSE(zombie.Owner().Get<Collider>()->IsEnabled());
    EXPECT_FALSE(zombie.shawdowObj->IsActive());
    EXPECT_EQ(zombie.renderer->MaterialColor(), Colors::Grey);

    // The body must lie still and stay counted 1.4 s after death, and be gone with its gold paid
    // at 1.6 s.
    Wait(1.4f);
    EXPECT_EQ(zombie.Owner().Position(), fellAt);
    EXPECT_EQ(game->GetActiveEnemyCount(), 1);
    Wait(0.2f);
    EXPECT_EQ(game->GetActiveEnemyCount(), 0);
    EXPECT_EQ(game->GoldCollect(), 3);

    ASSERT_EQ(&Spawn({0, 0, 10}), &zombie);
    EXPECT_TRUE(zombie.Owner().Get<Collider>()->IsEnabled());
    EXPECT_TRUE(zombie.shawdowObj->IsActive());
    EXPECT_EQ(zombie.renderer->MaterialColor(), Colors::White);
    Wait(1);
    // Covering over 2 units in a second shows that the revived zombie walks again, not just that
    // it looks alive.
    EXPECT_LT(zombie.Owner().Position().z, 8);
}

TEST_F(ZombieTest, NothingFromItsLastLifeReachesIntoTheNext) {
    auto& zombie = Spawn({0, 0, 10});
    Hit(zombie, 100);
    // Leaves two things pending when the enemies are cleared: the delayed removal after death and
    // a one-second move. The two-second wait below outlasts both, so either one surviving would
    // switch the new zombie off or drag it away from x = 0.
    Tweens::Move(zombie.Owner(), {9, 0, 9}, 1);
    game->ClearAllEnemies();

    ASSERT_EQ(&Spawn({0, 0, 5}), &zombie);
    Wait(2);
    EXPECT_TRUE(zombie.Owner().IsActive());
    EXPECT_EQ(zombie.Owner().Position().x, 0);
    EXPECT_EQ(game->GetActiveEnemyCount(), 1);
}

TEST_F(ZombieTest, BlowsLandHalfASecondIntoEachSwingAndNotAfterDeath) {
    const TowerEntity& base = Structure(Tags::Base, kZero);
    auto& zombie = Spawn({0, 0, 1});
    // Blows are due at 0.5 s and 1.5 s, so the checks at 0.45, 0.6 and 1.6 s see 100, 90 and 80.
    Wait(0.45f);
    EXPECT_EQ(base.CurrentHealth(), 100);
    Wait(0.15f);
    EXPECT_EQ(base.CurrentHealth(), 90);
    Wait(1);
    EXPECT_EQ(base.CurrentHealth(), 80);

    // Killing it in mid-swing leaves a blow outstanding, which must then never land.
    ASSERT_TRUE(WaitUntil([&] { return zombie.IsInAttackAnimation(); }));
    Hit(zombie, 100);
    Wait(1);
    EXPECT_EQ(base.CurrentHealth(), 80);
}

TEST_F(ZombieTest, ABomberExplodesOnlyIfItsTargetIsStillInReach) {
    TowerEntity& base = Structure(Tags::Base, kZero);
    // Held as a Ref, not a C++ reference, so that the last check can ask whether the object still
    // exists.
    const Ref bomber = Dummy<BoomingEnemyBehavior>({0, 0, 1});
    GiveBrain(*bomber, {TargetType::Base});
    Wait(0.4f);
    // The base moves away after the swing has begun but before the blow at 0.5 s, so the bomber
    // has to give up this explosion and catch up first.
    base.Owner().SetPosition({0, 0, -6});
    Wait(0.2f);
    EXPECT_FALSE(bomber->IsDead());

    ASSERT_TRUE(WaitUntil([&] { return bomber->IsDead(); }));
    EXPECT_EQ(base.CurrentHealth(), 90);
    Wait(1.6f);
    EXPECT_FALSE(bomber) << "one without a pool is destroyed";
}

TEST_F(ZombieTest, AShootersBlowFollowsItsBullet) {
    const TowerEntity& base = Structure(Tags::Base, kZero);
    auto& shooter = Dummy<RangedEnemyBehavior>({0, 0, 5});
    shooter.firePoint = shooter.Owner().AddChild("Mouth");
    shooter.bulletPrefab = content::GlobPrefab();
    shooter.Initialise();
    GiveBrain(shooter, {TargetType::Base}).attackRange = 6;

    // 0.3 s to the shot, 0.5 s of flight, 0.2 s more to the blow.
    Wait(0.6f);
    EXPECT_EQ(FindAll<EnemyBulletBehavior>().Count(), 1);
    Wait(0.35f);
    EXPECT_EQ(FindAll<EnemyBulletBehavior>().Count(), 0);
    EXPECT_EQ(base.CurrentHealth(), 100);
    Wait(0.15f);
    EXPECT_EQ(base.CurrentHealth(), 90);

    shooter.Owner().Destroy();
    Step(2);
    // Inactive objects are searched too, so a spent bullet that was merely switched off would
    // still be found.
    EXPECT_TRUE(FindAll<EnemyBulletBehavior>(Inactive::Include).empty());
}

}  // namespace
