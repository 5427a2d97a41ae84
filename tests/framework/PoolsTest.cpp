/*
 * Checks how pools hand objects out, take them back, grow and replace what was lost. The same
 * small component serves as template for the plain pool, the registry that finds pools by name and
 * the typed queue; it notes where it stood when spawned and how often it was returned. Object
 * names and handle equality show whether an object was planned, extra or reused.
 */
#include "framework/pools/EnemyPoolManager.h"
#include "framework/pools/IPoolable.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/Pool.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace Corvex;

namespace {

struct Unit : Component, IPoolable {
    // Notes the position at the moment of the call, which reveals whether the object was placed
    // before it was told.
    void OnSpawnFromPool() override { spawnedAt.Add(Owner().Position()); }
    void OnReturnToPool() override { ++returns; }

    List<Vec3> spawnedAt;
    int returns = 0;
};

class PoolsTest : public FrameworkTest {
protected:
    const Prefab unit{"Unit", [](Object& root) { root.Add<Unit>(); }};
};

TEST_F(PoolsTest, APoolGrowsOnlyWhenNothingIsFreeAndItMay) {
    Pool growing({.singlePoolPrefab = unit, .size = 2});
    const Ref<Object> first = growing.GetPooledObject();
    // A plain number marks an object within the planned size of 2; the e in e3 marks one added
    // beyond it.
    EXPECT_EQ(growing.GetPooledObject()->Name(), "Unit(Clone) 2");
    EXPECT_EQ(growing.GetPooledObject()->Name(), "Unit(Clone) e3");
    growing.ReturnToPool(first);
    EXPECT_TRUE(growing.GetPooledObject() == first);

    Pool fixed({.singlePoolPrefab = unit, .size = 1, .autoSizeIncrement = false});
    // Room asked for ahead is made only in a pool that may grow, and what is made ahead counts as planned.
    fixed.Reserve(3);
    // The size stays 1 despite the call to Reserve, so the second request comes back empty.
    EXPECT_TRUE(fixed.GetPooledObject());
    EXPECT_FALSE(fixed.GetPooledObject());

    Pool reserved({.singlePoolPrefab = unit, .size = 1});
    reserved.Reserve(3);
    const auto isExtra = [&] { return reserved.GetPooledObject()->Name().starts_with("Unit(Clone) e"); };
    // Each call takes an object. As long as the answers are false, || evaluates all three, which
    // uses up the reserved room and makes the fourth an extra.
    EXPECT_FALSE(isExtra() || isExtra() || isExtra());
    EXPECT_TRUE(isExtra());
}

TEST_F(PoolsTest, ADestroyedObjectIsReplacedAndAMissingTemplateReported) {
    // With one place and no growth, a second object can come only from replacing the destroyed
    // one.
    Pool pool({.singlePoolPrefab = unit, .size = 1, .autoSizeIncrement = false});
    const Ref<Object> lost = pool.GetPooledObject();
    lost->Destroy();
    Step();
    pool.ReturnToPool(lost, true);
    EXPECT_EQ(pool.GetPooledObject(Vec3(1, 2, 3))->Position(), Vec3(1, 2, 3));

    EXPECT_FALSE(Pool({.name = "Empty"}).GetPooledObject());
    EXPECT_TRUE(log.Has("There's no attached prefab at pool: \"Empty\""));
}

TEST_F(PoolsTest, AMixedPoolDrawsItsTemplatesByWeight) {
    const Prefab rock("Rock", [](Object&) {});
    Pool pool({.type = PoolType::Multi, .multiPoolPrefabsList = {{rock, 80}, {unit, 20}}, .size = 1});
    int units = 0;
    for (int i = 0; i < 1000; ++i) units += pool.GetPooledObject(false)->Get<Unit>() ? 1 : 0;
    // A weight of 20 in 100 gives about 200 of 1000 draws. The margin of 50 is about four standard
    // deviations for independent draws, so chance rarely fails this.
    EXPECT_NEAR(units, 200, 50);
}

TEST_F(PoolsTest, TheRegistryPlacesAUnitBeforeTellingItAndIgnoresStrangers) {
    EnemyPoolManager& registry = Object::Create("Registry").Add<EnemyPoolManager>();
    // Ghost has a name but no template; Stranger, asked for below, is not listed at all. Both must
    // give an empty handle.
    registry.enemyPoolCases = {{.name = "Walker", .enemyPrefab = unit}, {.name = "Ghost"}};
    registry.Initialise();

    const Ref<Object> walker = EnemyPoolManager::SpawnEnemy("Walker", {4, 0, 2}, kNoRotation);
    // The list holds a single entry with the final place: the unit was told once, and after it was
    // moved.
    EXPECT_EQ(walker->Get<Unit>()->spawnedAt, List<Vec3>{Vec3(4, 0, 2)});
    EXPECT_FALSE(EnemyPoolManager::SpawnEnemy("Ghost", kZero, kNoRotation));
    EXPECT_FALSE(EnemyPoolManager::SpawnEnemy("Stranger", kZero, kNoRotation));

    EnemyPoolManager::ReturnEnemyToPool(walker, "Stranger");
    EXPECT_TRUE(walker->IsActive());
    EnemyPoolManager::ReturnEnemyToPool(walker, "Walker");
    EXPECT_FALSE(walker->IsActive());
    EXPECT_EQ(walker->Get<Unit>()->returns, 1);
}

TEST_F(PoolsTest, TheQueuePoolIsFirstInFirstOutAndNeverHandsOneOutTwice) {
    ObjectPool<Unit> pool;
    Unit& a = pool.GetObject(unit);
    Unit& b = pool.GetObject(unit);
    // b is returned twice, but the second return must not queue it again. The queue holds b, a,
    // and the third request has to make a new object.
    for (Unit* returned : {&b, &a, &b}) pool.ReturnObject(*returned);
    EXPECT_EQ(&pool.GetObject(unit), &b);
    EXPECT_EQ(&pool.GetObject(unit), &a);
    EXPECT_NE(&pool.GetObject(unit), &b);
}

}  // namespace
