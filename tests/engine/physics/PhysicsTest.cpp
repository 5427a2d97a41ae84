/*
 * Checks shape overlaps, ray and overlap queries, trigger notices and an interpolated body. In the
 * trigger tests Place makes colliders, Watch adds a Witness that writes what it hears into the
 * fixture's lines, and Heard runs one physics step and takes the lines out, leaving none for the
 * next. A line names the listener, then has + for an enter or - for an exit, then the other
 * object. The order of the lines is tested as well: the collider switched on earlier comes first.
 */
#include "engine/physics/Physics.h"

#include <functional>

#include "engine/physics/Body.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;
constexpr Layer kWall = 5;
constexpr Layer kUnit = 6;

// The hooks write through `lines` without checking it, so a Witness is to be added by Watch, which
// sets the pointer. Stays are counted and not written, so that a lasting contact leaves the lines
// empty.
struct Witness : Component {
    Lines* lines = nullptr;
    std::function<void(Collider&)> onEnter;
    int stays = 0;

    void OnTriggerEnter(Collider& other) override {
        lines->push_back(Owner().Name() + "+" + other.Owner().Name());
        // Runs after the line is written, so the line stays even if the callback fails or destroys
        // something.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines->push_back(Owner().Name() + "-" + other.Owner().Name()); }
};

struct Runner : Component {
    Vec3 pace;

    void FixedStep() override {
        Body& body = *Owner().Get<Body>();
        // The factor is the length of a physics step in seconds, which makes pace a speed in units
        // a second.
        body.MovePosition(body.Position() + pace * 0.02f);
    }
};

class PhysicsTest : public EngineTest {
protected:
    template <class T>
    T& Place(std::string name, Vec3 position, Layer layer = kDefaultLayer) {
        Object& object = Object::Create(std::move(name));
        T& collider = object.Add<T>();
        // Position and layer change after the collider has been added, so queries and steps must
        // go by the latest state and not by that at the time of adding.
        object.SetPosition(position);
        object.SetLayer(layer);
        return collider;
    }

    Witness& Watch(Collider& collider) {
        return collider.Owner().Add<Witness>([&](Witness& witness) { witness.lines = &lines; });
    }

    // What the hooks heard during one more physics step.
    Lines Heard() {
        app->Step(0.02f);
        return std::exchange(lines, {});
    }

    Lines lines;
};

TEST(ShapeTest, OverlapsFollowTheTrueShapesAndNotTheirBounds) {
    const Shape diamond = Shape::Box(kZero, kOne, Euler(0, 45, 0));
    const Shape post = Shape::Capsule(kZero, 0.5f, 1, kNoRotation);
    // The diamond's corners reach 1.414 along x and z, but its faces lie 1 from the centre. A
    // sphere at (1, 0, 1) has its centre 0.414 from a face, so a radius of 0.4 falls short and
    // 0.43 touches. The post's straight part runs 1 up and 1 down and its round ends add 0.5, so
    // it reaches up to 1.5.
    const struct {
        Shape a, b;
        bool overlap;
    } cases[] = {
        {diamond, Shape::Sphere({1.5f, 0, 0}, 0.1f), true},
        {diamond, Shape::Sphere({1, 0, 1}, 0.4f), false},
        {diamond, Shape::Capsule({1, 0, 1}, 0.43f, 2, kNoRotation), true},
        {diamond, Shape::Capsule({1, 0, 1}, 0.4f, 2, kNoRotation), false},
        {diamond, Shape::Capsule(kZero, 0.1f, 0.2f, kNoRotation), true},
        {diamond, Shape::Box({1.2f, 0, 1.2f}, Vec3(0.5f), kNoRotation), true},
        {diamond, Shape::Box({1.22f, 0, 1.22f}, Vec3(0.5f), kNoRotation), false},
        {diamond, diamond, true},
        {post, post, true},
        {post, Shape::Sphere({0.6f, 1.6f, 0}, 0.3f), false},
        {post, Shape::Sphere({0, 1.7f, 0}, 0.3f), true},
        {post, Shape::Capsule({0.7f, 0.3f, 0.7f}, 0.5f, 1, kNoRotation), true},
        {post, Shape::Capsule({0.72f, 0.3f, 0.72f}, 0.5f, 1, kNoRotation), false},
    };
    for (const auto& c : cases) {
        // Both orders are asked, since the answer must not depend on which shape comes first.
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlap) << &c - cases;
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlap) << &c - cases;
    }
}

TEST_F(PhysicsTest, RaysHitTriggersNearestFirstWithinTheirLengthAndMask) {
    Place<CapsuleCollider>("Capsule", {0, 0.4f, 9});
    Place<BoxCollider>("Box", {0, 0, 6}, kWall);
    Place<SphereCollider>("Sphere", {0.3f, 0, 3}).SetTrigger();
    Place<BoxCollider>("Around the start", kZero);
    Place<SphereCollider>("Narrowly missed", {0.4f, 0.4f, 1.5f});
    // The direction is 7 long, yet the distances below are in world units and not in multiples of
    // it.
    const Ray ray{kZero, {0, 0, 7}};

    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    // The sphere's centre is 0.3 beside the ray and its radius 0.5, so the ray enters 0.4 before
    // the centre, at 3 - 0.4 = 2.6, where the normal's x is -0.3 / 0.5 = -0.6. The box around the
    // start does not count as a hit, and the last sphere's centre lies 0.57 off the ray.
    EXPECT_NEAR(hits[0].distance, 2.6f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.x, -0.6f, 1e-3f);
    EXPECT_EQ(hits[1].point, Vec3(0, 0, 5.5f));
    EXPECT_EQ(hits[1].normal, -kForward);
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-3f);

    // The mask passes over the nearer sphere, and the box's face at 5.5 lies between the two
    // lengths tried. A ray without a direction hits nothing.
    EXPECT_EQ(Physics::Raycast(ray, 5.6f, {kWall})->collider->Owner().Name(), "Box");
    EXPECT_FALSE(Physics::Raycast(ray, 5.4f, {kWall}));
    EXPECT_FALSE(Physics::Raycast({kZero, kZero}));
}

TEST_F(PhysicsTest, QueriesSeeChangesMadeEarlierInTheFrame) {
    Object& parent = Object::Create("Parent");
    SphereCollider& ball = parent.AddChild("Ball", {1, 0, 0}).Add<SphereCollider>();
    const auto touches = [](Vec3 point, LayerMask mask = LayerMask::All()) {
        return !Physics::OverlapSphere(point, 0.01f, mask).empty();
    };
    // Lets physics take in the ball as it is. No step follows, so the queries below have to notice
    // the changes by themselves.
    Step(2);

    // This puts the ball's centre at x = 4 with a radius of 0.5 * 4 = 2, so it spans 2 to 6. The
    // later radius of 0.25 becomes 1, which leaves 3 to 5 and puts 5.9 outside.
    parent.SetLocalScale(4);
    EXPECT_TRUE(touches({5.9f, 0, 0}));
    EXPECT_FALSE(touches({1, 0, 0}));
    EXPECT_EQ(ball.ClosestPoint({4, 9, 0}), Vec3(4, 2, 0));
    EXPECT_EQ(ball.WorldBounds().max, Vec3(6, 2, 2));
    ball.SetRadius(0.25f);
    EXPECT_FALSE(touches({5.9f, 0, 0}));
    ball.Owner().SetLayer(kUnit);
    EXPECT_TRUE(touches({4, 0, 0}, {kUnit}));
    EXPECT_TRUE(Physics::OverlapBox({4, 0, 0}, kOne, kNoRotation, {kDefaultLayer}).empty());
    parent.SetActive(false);
    EXPECT_FALSE(touches({4, 0, 0}));
}

TEST_F(PhysicsTest, BothSidesHearExitsBeforeEntersAndSwitchingOffIsSilent) {
    Collider& walker = Place<CapsuleCollider>("W", {5, 0, 0});
    Watch(walker);
    Witness& first = Watch(Place<BoxCollider>("A", kZero).SetTrigger());
    Watch(Place<BoxCollider>("B", {5, 0, 0}).SetTrigger());
    Place<BoxCollider>("Solid against solid", {5, 1.2f, 0});
    EXPECT_EQ(Heard(), (Lines{"W+B", "B+W"}));

    walker.Owner().SetPosition(kZero);
    EXPECT_EQ(Heard(), (Lines{"W-B", "B-W", "W+A", "A+W"}));
    EXPECT_EQ(Heard(), Lines{});
    // A was out of reach in the first step and heard an enter in the second, so just the third
    // counts as a stay.
    EXPECT_EQ(first.stays, 1);

    // Off and on again between two steps brings no exit, but the contact begins anew. The walker
    // is now the one switched on last, so A hears first.
    walker.SetEnabled(false);
    walker.SetEnabled(true);
    EXPECT_EQ(Heard(), (Lines{"A+W", "W+A"}));
    walker.Owner().Destroy();
    Step(4);
    EXPECT_EQ(lines, Lines{});
}

// An object that has nothing to hear is passed over, which must not skip one that began to listen within the step.
TEST_F(PhysicsTest, AListenerAddedDuringAStepHearsTheRestOfIt) {
    Witness& range = Watch(Place<SphereCollider>("Range", kZero).SetTrigger());
    Collider& unit = Place<SphereCollider>("Unit", kZero);
    // The range is the older and hears first; its hook then adds a listener to the unit before the
    // unit's own turn in the same contact.
    range.onEnter = [&](Collider& other) { Watch(other); };
    EXPECT_EQ(Heard(), (Lines{"Range+Unit", "Unit+Range"}));
    unit.Owner().SetPosition({9, 0, 0});
    EXPECT_EQ(Heard(), (Lines{"Range-Unit", "Unit-Range"}));
}

// Hooks are read again only when components come or go. An object whose listener was taken off hears nothing more, and
// one given a listener later hears the contact begin.
TEST_F(PhysicsTest, AContactOfAnObjectWithoutListenersBeginsAgainForANewListener) {
    Collider& range = Place<SphereCollider>("Range", kZero).SetTrigger();
    Witness& first = Watch(range);
    Place<SphereCollider>("Unit", kZero);
    EXPECT_EQ(Heard(), Lines{"Range+Unit"});
    first.DestroyComponent();
    Step(3);
    EXPECT_EQ(Heard(), Lines{});

    // The two still overlap as before; the new listener alone makes the contact begin again, and
    // the step after it is a stay.
    Witness& second = Watch(range);
    EXPECT_EQ(Heard(), Lines{"Range+Unit"});
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(second.stays, 1);
}

// The tree hands contacts out in an order of its own; they are heard by the older collider's switching on, then the
// younger's.
class ContactOrderTest : public PhysicsTest {
protected:
    // Range A, then half the units, range B and the other half, all overlapping; between A and the units `gap`
    // colliders come and go, so that the serials spread as they do after a long battle.
    void ExpectHeardInTheOrderSwitchedOn(int count, int gap) {
        const auto range = [&](std::string name) {
            Watch(Place<SphereCollider>(std::move(name), kZero).SetRadius(5).SetTrigger());
        };
        const auto units = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                // The places run up to 3 in x and 3.6 in z, at most 4.7 from the origin, so each
                // unit lies within the ranges' radius of 5.
                const Vec3 place(static_cast<float>(i * 7 % 11) * 0.3f, 0, static_cast<float>(i * 5 % 13) * 0.3f);
                Place<SphereCollider>("U" + std::to_string(i), place);
            }
        };
        range("A");
        Collider& passing = Place<SphereCollider>("Passing", {100, 0, 0});
        // Each switching on takes a new serial. If A has s, Passing ends with s + 1 + gap, and
        // after 150 units B gets s + 152 + gap, which for the larger test's gap is s + 2^14.
        for (int i = 0; i < gap; ++i) {
            passing.SetEnabled(false);
            passing.SetEnabled(true);
        }
        units(0, count / 2);
        range("B");
        units(count / 2, count);
        Lines expected;
        for (int i = 0; i < count; ++i) {
            expected.push_back("A+U" + std::to_string(i));
            // B is switched on after the first half of the units, so its contact with A comes
            // between the two halves. Both ranges listen, which gives two lines, whereas a unit
            // has no listener and gives one.
            if (i == count / 2 - 1) expected.insert(expected.end(), {"A+B", "B+A"});
        }
        // Units of the first half are older than B and are ordered by their own serials; those of
        // the second half are ordered as the younger side of B's contacts. Either way the lines
        // run from U0 upwards.
        for (int i = 0; i < count; ++i) expected.push_back("B+U" + std::to_string(i));
        EXPECT_EQ(Heard(), expected);
    }
};

TEST_F(ContactOrderTest, ManyContactsAreHeardInTheOrderTheirCollidersWereSwitchedOn) {
    ExpectHeardInTheOrderSwitchedOn(40, 0);
}

// Thousands of contacts are ordered by another way than a few, which must give the same order.
TEST_F(ContactOrderTest, AThrongsContactsAreHeardInTheSameOrder) {
    // B's serial lies 2^14 above A's, so that the two ranges differ in one high bit alone.
    ExpectHeardInTheOrderSwitchedOn(300, (1 << 14) - 2 - 150);
}

TEST_F(PhysicsTest, TheLayerMatrixFiltersTriggers) {
    Physics::ClearLayerMatrix();
    // After the clearing this is the one pair that meets, and it works whichever of the two is the
    // trigger. Other overlaps the wall as well, but its layer does not meet the wall's.
    Physics::SetLayersMeet(kUnit, kWall);
    Watch(Place<BoxCollider>("Wall", kZero, kWall).SetTrigger());
    Place<SphereCollider>("Other", kZero);
    Place<SphereCollider>("Unit", kZero, kUnit);
    EXPECT_EQ(Heard(), Lines{"Wall+Unit"});
}

TEST_F(PhysicsTest, ABulletThatSwitchesItselfOffHitsOnlyTheOldestCollider) {
    // Young shares the bullet's centre and Old lies beside it, so going by distance would give the
    // wrong one.
    Watch(Place<CapsuleCollider>("Old", {0.4f, 0, 0}));
    Watch(Place<CapsuleCollider>("Young", kZero));
    Collider& bullet = Place<SphereCollider>("Bullet", kZero).SetTrigger();
    Watch(bullet).onEnter = [&](Collider& other) {
        // Upsets the running step in several ways at once: both colliders of the contact go, fifty
        // new ones arrive in the same spot, and an empty reference causes a fault at the end.
        // Young must still hear nothing, and the fault must not stop the program.
        bullet.Owner().SetActive(false);
        other.Owner().Destroy();
        for (int i = 0; i < 50; ++i) Place<SphereCollider>("Debris", kZero);
        Ref<Object>()->Destroy();
    };
    EXPECT_EQ(Heard(), (Lines{"Old+Bullet", "Bullet+Old"}));
    EXPECT_EQ(Heard(), Lines{});
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesEvenlyAndCanStillBeTeleported) {
    Object& rider = Object::Create("Rider");
    rider.Add<Body>().interpolate = true;
    rider.Add<Runner>().pace = {3, 0, 0};
    Step(6);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = rider.Position().x;
        Step();
        // Physics steps last 0.02 s and frames 1/60 s, so one frame in six has no step of its own.
        // Without interpolation the rider would stand still in that frame and move 0.06 in the
        // others.
        EXPECT_NEAR(rider.Position().x - before, 0.05f, 1e-3f);
    }
    rider.SetPosition({0, 0, 7});
    Step(3);
    EXPECT_EQ(rider.Position().z, 7);
    // Three frames from x = 0 give about 0.15. A larger value would mean that the body was drawn
    // back towards its old place near 1.8.
    EXPECT_LT(rider.Position().x, 0.2f);
}

}  // namespace
