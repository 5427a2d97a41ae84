/*
 * Fires bullets of several kinds at standing targets and checks when they end, where they end and
 * whom they wound. A test places zombies with the ArenaTest helpers, builds a bullet, hands it
 * damage, speed and target through its initialising call, and often lets FlightTime step frames
 * until the bullet's owner turns inactive. Many expected times are distance divided by speed, and
 * hits are read from the health lost out of 100.
 */
#include "ArenaTest.h"
#include "combat/bullets/EnemyBulletBehavior.h"
#include "combat/bullets/PlayerBullets.h"
#include "combat/bullets/Tower.h"
#include "content/prefabs/Bullets.h"

using namespace engine;
using namespace Corvex::Combat;

namespace {

constexpr ElementType kPlain = ElementType::None;
constexpr float kForEver = PlayerBulletBehavior::kNoLifetime;

class BulletTest : public ArenaTest {
protected:
    template <class Kind>
    static Kind& Load(const Prefab& prefab, Vec3 position = kZero) {
        return Instantiate<Kind>(prefab, {.position = position});
    }

    // A target that bullets pass through.
    static BaseEnemyBehavior& Phantom(Vec3 position) {
        auto& zombie = Dummy(position);
        zombie.Owner().Get<Collider>()->SetEnabled(false);
        return zombie;
    }

    // A target whose body floats well above its feet, where bullets aim.
    static BaseEnemyBehavior& Aloft(Vec3 position) {
        auto& zombie = Dummy(position);
        zombie.Owner().Get<CapsuleCollider>()->SetCenter({0, 4, 0});
        return zombie;
    }

    // How long the bullet stays in the air.
    float FlightTime(const Component& bullet) {
        // The cap of 600 frames keeps a bullet that never ends from hanging the test.
        int frames = 0;
        for (; bullet.Owner().IsActive() && frames < 600; ++frames) Step();
        return frames * kFrame;
    }
};

TEST_F(BulletTest, AnArrowArcsAndArrivesOnTimeWhereverItsTargetGoes) {
    auto& target = Phantom({0, 0, 5});
    auto& arrow = Load<PlayerBulletBehavior>(content::ArrowPrefab());
    arrow.Initialise(10, 10, kPlain, target, 2, true, 2);
    // A flight of 5 at speed 10 takes 0.5 s, so at 0.25 s the arrow is at the top of its arc, 2
    // up.
    Wait(0.25f);
    EXPECT_NEAR(arrow.Owner().Position().y, 2, 0.05f);
    // The target is now 12 to the side, yet the arrow lands in the remaining 0.25 s: the launch
    // fixes the arrival time, not the speed.
    target.Owner().SetPosition({12, 0, 0});
    EXPECT_NEAR(FlightTime(arrow), 0.25f, 0.04f);
    EXPECT_NEAR(arrow.Owner().Position().x, 12, 0.01f);
}

TEST_F(BulletTest, AOneShotArrowWoundsOnlyTheFirstLiveEnemyAndIsDestroyed) {
    auto& target = Dummy({0, 0, 6});
    const auto& inTheWay = Dummy({0, 0, 3});
    const auto& besideIt = Dummy({0, 0, 3});
    const Ref arrow = PlayerBulletBehavior::CreateOneShot(content::ArrowPrefab(), kZero);
    arrow->Initialise(10, 10, kPlain, target, 2, true, 0.1f);
    Wait(1);
    // Both stand on one spot and either may be touched first, so the sum is checked: 90 and 100
    // make 190.
    EXPECT_EQ(inTheWay.CurrentHealth() + besideIt.CurrentHealth(), 190);
    EXPECT_EQ(target.CurrentHealth(), 100);
    EXPECT_FALSE(arrow);
}

TEST_F(BulletTest, AShotWoundsWhatItPassesThroughButNotWhereItLands) {
    // Straight down: the fastest falls right through its target in one step.
    for (const float speed : {2.0f, 14.0f, 35.0f, 100.0f}) {
        // The speed doubles as the x coordinate, which keeps the zombies of the rounds apart.
        auto& target = Dummy({speed, 0, 0});
        auto& arrow = Load<PlayerBulletBehavior>(content::ArrowPrefab(), {speed, 2, 0});
        arrow.Initialise(10, speed, kPlain, target, kForEver, false, 1);
        // The slowest shot needs 2 / 2 = 1 s to come down.
        Wait(1.2f);
        EXPECT_EQ(target.CurrentHealth(), 90) << speed;
        EXPECT_FALSE(arrow.Owner().IsActive());
    }

    // Flat along the ground to the feet of one whose body is held high, it reaches its place without touching.
    auto& target = Aloft({0, 0, 5});
    auto& arrow = Load<PlayerBulletBehavior>(content::ArrowPrefab(), {0, 0.2f, 0});
    arrow.Initialise(10, 10, kPlain, target, kForEver, true, 0);
    EXPECT_NEAR(FlightTime(arrow), 0.5f, 0.04f);
    EXPECT_EQ(target.CurrentHealth(), 100);
}

TEST_F(BulletTest, EndsWithItsLifetimeOrItsTarget) {
    auto& target = Phantom({0, 0, 30});
    const Ref arrow = Load<PlayerBulletBehavior>(content::ArrowPrefab());
    arrow->speed = 5;
    // kKeep leaves the speed set above. After 1 s the arrow is 5 along, far short of the target at
    // 30, so its lifetime ended the flight.
    arrow->Initialise(10, PlayerBulletBehavior::kKeep, kPlain, target, 1, true, 0);
    EXPECT_NEAR(FlightTime(*arrow), 1, 0.04f);
    EXPECT_NEAR(arrow->Owner().Position().z, 5, 0.2f);

    // An arrow whose lifetime ran out is merely inactive and can be fired again; one that loses
    // its target is destroyed, which turns the Ref false.
    arrow->Owner().SetActive(true);
    arrow->Initialise(10, 5, kPlain, target, kForEver, true, 0);
    target.Owner().Destroy();
    Wait(0.1f);
    EXPECT_FALSE(arrow);
}

TEST_F(BulletTest, FiredFromItsTargetsOwnPlaceItArrivesAtOnce) {
    const Vec3 place{1, 0, 1};
    auto& target = Phantom(place);
    auto& arrow = Load<PlayerBulletBehavior>(content::ArrowPrefab(), place);
    auto& glob = Load<EnemyBulletBehavior>(content::GlobPrefab(), place);
    arrow.Initialise(10, 10, kPlain, target, kForEver, true, 1);
    glob.Initialise(10, 10, 20, target.Owner());
    Step(2);
    for (const Object* bullet : {&arrow.Owner(), &glob.Owner()}) {
        EXPECT_FALSE(bullet->IsActive());
        // If the zero distance led to a position that is not a number, this comparison would fail
        // too.
        EXPECT_LT(Distance(bullet->Position(), place), 0.01f);
    }
}

TEST_F(BulletTest, AFireBoltBurstsOnAllNearTheEnemyItTouches) {
    auto& target = Dummy({0, 0, 6});
    const auto& near = Dummy({2, 0, 6});
    const auto& far = Dummy({5, 0, 6});
    auto& bolt = Load<LavaBulletBehavior>(content::FireBoltPrefab());
    bolt.Initialise(10, 10, kPlain, target, kForEver, false, 3, 1);
    FlightTime(bolt);
    // The touched zombie takes the hit of 10 and the burst of 1, the one 2 away takes the burst
    // alone, and the one 5 away is out of reach.
    EXPECT_EQ(target.CurrentHealth(), 89);
    EXPECT_EQ(near.CurrentHealth(), 99);
    EXPECT_EQ(far.CurrentHealth(), 100);

    // Landing at the feet of one whose body is held high, it touches nobody and does not burst.
    auto& aloft = Aloft({1, 0, 6});
    // Along x = 1 the bolt passes 1 from the zombies at 0 and 2, whose radius is 0.3. They stand
    // near enough to the landing place that a burst would lower the sum.
    bolt.Owner().SetPosition({1, 0.2f, 0});
    bolt.Owner().SetActive(true);
    bolt.Initialise(10, 10, kPlain, aloft, kForEver, false, 3, 1);
    FlightTime(bolt);
    EXPECT_EQ(aloft.CurrentHealth() + target.CurrentHealth() + near.CurrentHealth(), 100 + 89 + 99);
}

TEST_F(BulletTest, LightningLastsASecondWhetherOrNotItTouchesAnybody) {
    auto& solid = Dummy({0, 0, 6});
    auto& strike = Load<LightningBulletBehavior>(content::LightningPrefab());
    // The phantom makes a strike that touches nobody. The cast gives both entries one pointer
    // type, which the list needs.
    for (BaseEnemyBehavior* target : {&Phantom({9, 0, 0}), static_cast<BaseEnemyBehavior*>(&solid)}) {
        strike.Owner().SetActive(true);
        strike.Initialise(10, 0, kPlain, target, kForEver, false, 2, 5);
        EXPECT_NEAR(FlightTime(strike), 1, 0.05f);
    }
    EXPECT_EQ(solid.CurrentHealth(), 85);
}

TEST_F(BulletTest, AShurikenCutsOnItsWayOutAndBackAndTurnsAfterTwoSeconds) {
    const auto& inTheWay = Dummy({0, 0, 2});
    auto& blade = Load<ShurikenBulletBehavior>(content::ShurikenPrefab());
    blade.Initialise(10, 5, kPlain, Phantom({0, 0, 30}), 5, false, StunDuration{});
    // Two seconds out at speed 5 and two back make 4 s, and the zombie at 2 is passed twice for 10
    // each time.
    EXPECT_NEAR(FlightTime(blade), 4, 0.1f);
    EXPECT_EQ(inTheWay.CurrentHealth(), 80);
    EXPECT_LT(Length(blade.Owner().Position()), 0.1f);
}

TEST_F(BulletTest, AChainingBoltWeakensAfterItsFirstHitAndStopsAtItsGoal) {
    auto& first = Dummy({0, 0, 0.8f});
    auto& second = Dummy({0, 0, 2.5f});
    auto& third = Dummy({0, 0, 9});
    auto& bolt = Load<TeslaBulletBehavior>(content::TeslaBoltPrefab());
    bolt.Initialise(10, 10, kPlain, third, kForEver, false, StunDuration{});
    // The far zombie leads the list and is the launch target, yet it stays whole: the nearer two
    // use up the goal of 2.
    bolt.SetTargets({third, first, second}, kZero);
    bolt.SetTargetsHitGoal(2);
    FlightTime(bolt);
    EXPECT_EQ(first.CurrentHealth(), 90);
    EXPECT_EQ(second.CurrentHealth(), 97);
    EXPECT_EQ(third.CurrentHealth(), 100);
}

TEST_F(BulletTest, AGlobEndsOnArrivalAtItsRangeOrOnAWall) {
    Object& target = Tagged(Tags::Base, {0, 0, 10});
    auto& glob = Load<EnemyBulletBehavior>(content::GlobPrefab());
    const auto fire = [&](float range) {
        glob.Owner().SetPosition(kZero);
        // The owner is not set active here, so a later shot relies on Initialise to put the glob
        // back in the air; otherwise FlightTime would give 0.
        glob.Initialise(5, 10, range, target);
        return FlightTime(glob);
    };
    EXPECT_NEAR(fire(EnemyBulletBehavior::kNever), 1, 0.04f);
    EXPECT_NEAR(fire(5), 0.5f, 0.04f);
    EXPECT_NEAR(glob.Owner().Position().y, 1, 0.01f);

    Object& wall = Tagged(Tags::Wall, {0, 0, 3});
    wall.SetLayer(Layers::Wall);
    wall.Add<BoxCollider>().SetSize({4, 4, 0.2f});
    // The near face of the wall is at 2.9, about 0.29 s away at speed 10.
    EXPECT_NEAR(fire(20), 0.28f, 0.04f);
}

TEST_F(BulletTest, ASniperBulletVisitsItsPointsInTurn) {
    auto& bullet = Object::Create("Bullet").Add<BossSniperBulletBehavior>();
    bullet.InitialiseBullet(5, 10, EnemyBulletBehavior::kNever, {{0, 0, 4}, {3, 0, 4}});
    // The legs of 4 and 3 take about 0.7 s at speed 10, where a straight flight to the last point
    // would take 0.5 s.
    EXPECT_NEAR(FlightTime(bullet), 0.72f, 0.05f);
    EXPECT_EQ(bullet.Owner().Position(), Vec3(3, 0, 4));
}

TEST_F(BulletTest, TheBareTowerFiresAtTheNearestEnemyInRangeOnceASecond) {
    using namespace TemplateSystems::Battle;
    auto& tower = Object::Create("Tower").Add<Tower>();
    tower.firePoint = tower.Owner();
    tower.projectilePrefab = {"Shot", [](Object& root) { root.Add<Projectile>(); }};
    Tagged(Tags::Enemy, {6, 0, 0});
    Wait(1);
    Tagged(Tags::Enemy, {4, 0, 0});
    Tagged(Tags::Enemy, {2, 0, 0}).SetName("Near");
    Wait(1.5f);
    // Shots go out at once and a second later. Equal counts mean that neither the enemy at 4,
    // though created before Near, nor the one at 6 was hit.
    EXPECT_EQ(log.Count("Projectile hit"), 2);
    EXPECT_EQ(log.Count("Projectile hit Near for 20 damage."), 2);
}

}  // namespace
