/*
 * Bakes a small mesh and checks paths, sampling and walking agents on it, then compares the advice
 * a Crowd gives when it is close together and when it is spread wide. The fixture bakes before
 * each test body, so agents spawned there find the mesh ready. The tests give orders, let frames
 * pass with Step or Wait, and read positions back. Paths keep 0.25 away from the edges of the
 * ground, hence the 2.25 and 14.75 in the expectations.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/Crowd.h"
#include "engine/nav/NavAgent.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A field with a hole in its middle, and an island to the east.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // A rectangle is given as its least and greatest x, then its least and greatest z.
        Navigation::Bake({.walkable = {{-15, 15, -15, 15}, {20, 24, -2, 2}}, .blocked = {{-2, 2, -2, 2}}});
    }

    static NavAgent& Spawn(Vec3 position) {
        Object& unit = Object::Create("Unit");
        // The place is set before the agent is added, so that it starts there and not at the
        // origin.
        unit.SetPosition(position);
        return unit.Add<NavAgent>();
    }

    static Vec3 Where(const NavAgent& agent) { return agent.Owner().Position(); }

    // Two armies change places, past the hole. Counts the pairs seen standing deep in each other on the way.
    int CountCollisionsOfArmies(Avoidance avoidance) {
        std::vector<NavAgent*> agents;
        for (int i = 0; i < 200; ++i) {
            // Each side has twenty columns one unit apart and five rows. For i = 85 the column is
            // 42 % 20 = 2, so x = -7.5, and being odd it stands at z = 6 + 2 = 8. Its goal is the
            // mirrored z of -8, so the two sides have to pass through each other.
            const Vec3 start(static_cast<float>(i / 2 % 20) - 9.5f, 0, (i % 2 ? 1 : -1) * (6 + i / 40));
            NavAgent& agent = *agents.emplace_back(&Spawn(start));
            agent.avoidance = avoidance;
            agent.SetDestination({start.x, 0, -start.z});
        }
        Step();
        // One step has to be enough to get two hundred orders from the same frame under way.
        for (const NavAgent* agent : agents) EXPECT_NE(agent->Velocity(), kZero);

        int collisions = 0;
        for (int look = 0; look < 200; ++look) {
            Step(3);
            for (std::size_t a = 0; a < agents.size(); ++a) {
                // A pair is compared once in each look, so two agents that stay close for ten
                // looks count ten times.
                for (std::size_t b = 0; b < a; ++b) collisions += Distance(Where(*agents[a]), Where(*agents[b])) < 0.2f;
            }
        }
        for (NavAgent* agent : agents) {
            EXPECT_LT(Distance(Where(*agent), agent->Destination()), 0.3f);
            // The caller runs this twice within one test, so the first armies must be off the
            // field before the next are spawned.
            agent->Owner().SetActive(false);
        }
        return collisions;
    }
};

TEST_F(NavigationTest, PathsGoStraightOrAroundAndSayWhenTheyFallShort) {
    const NavPath straight = Navigation::CalculatePath({-10, 0, -12}, {12, 1, -3});
    EXPECT_EQ(straight.status, NavPathStatus::Complete);
    EXPECT_EQ(straight.corners, (std::vector<Vec3>{{-10, 0, -12}, {12, 0, -3}}));

    const NavPath around = Spawn({0, 0, -5}).CalculatePath({0, 0, 5});
    EXPECT_EQ(around.status, NavPathStatus::Complete);
    // Start, two corners of the hole and goal make four. Both ways round are equally long, so only
    // the size of x is checked and not its sign.
    ASSERT_GE(around.corners.size(), 4u);
    EXPECT_NEAR(std::abs(around.corners[1].x), 2.25f, 0.3f);

    // The island has ground at the goal but no way to it, which gives a path as far as the field's
    // edge. The goal at z = 40 lies far from any ground and gives no path at all.
    const NavPath cutOff = Navigation::CalculatePath({5, 0, 0}, {22, 0, 0});
    EXPECT_EQ(cutOff.status, NavPathStatus::Partial);
    EXPECT_NEAR(cutOff.corners.back().x, 14.75f, 0.3f);
    EXPECT_EQ(Navigation::CalculatePath({5, 0, 0}, {0, 0, 40}).status, NavPathStatus::Invalid);
}

TEST_F(NavigationTest, SamplingFindsTheNearestPointWithinItsDistance) {
    EXPECT_EQ(Navigation::SamplePosition({5, 1, 5}, 2), Vec3(5, 0, 5));
    // The nearest ground is at z = 2.25, which is 1.25 away: within 2, but not within 1. Height
    // counts too, so a point 3 above the ground is out of reach of 2.
    EXPECT_NEAR(Navigation::SamplePosition({0, 0, 1}, 2).value().z, 2.25f, 0.05f);
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 1}, 1));
    EXPECT_FALSE(Navigation::SamplePosition({5, 3, 5}, 2));
    Navigation::Bake({});
    EXPECT_FALSE(Navigation::SamplePosition({5, 0, 5}, 2));
}

TEST_F(NavigationTest, AnAgentWalksAroundTheHoleAndHaltsJustInsideItsStoppingDistance) {
    NavAgent& agent = Spawn({-6, 0, 0});
    agent.stoppingDistance = 1.2f;
    const Vec3 goal{8, 0, 0};
    agent.SetDestination(goal);
    // By way of the hole's corners the distance is 4.37 + 4.5 + 6.17 = 15.05, against 14 straight
    // through. It is known before any step has run.
    EXPECT_NEAR(agent.RemainingDistance(), 15.05f, 0.3f);
    for (int frame = 0; frame < 270; ++frame) {
        Step();
        ASSERT_GT(std::max(std::abs(Where(agent).x), std::abs(Where(agent).z)), 2);
    }
    EXPECT_LE(Distance(Where(agent), goal), 1.2f);
    EXPECT_GT(Distance(Where(agent), goal), 1.1f);
    EXPECT_EQ(agent.Velocity(), kZero);
    EXPECT_LT(Angle(agent.Owner().Forward(), goal - Where(agent)), 5);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPlaceAndItsPath) {
    NavAgent& agent = Spawn({5, 0, -10});
    agent.SetDestination({5, 0, 10});
    Wait(1);
    agent.SetStopped(true);
    const Vec3 halt = Where(agent);
    // Put on the very same spot, the intruder has to do all the giving way, as the stopped agent
    // must not shift at all.
    NavAgent& intruder = Spawn(halt);
    Wait(1);
    EXPECT_EQ(Where(agent), halt);
    EXPECT_GT(Distance(Where(intruder), halt), 0.45f);
    agent.SetStopped(false);
    EXPECT_TRUE(WaitUntil([&] { return agent.RemainingDistance() < 0.05f; }, 6));
}

TEST_F(NavigationTest, AnAgentCarriedOffTheMeshIsLeftAloneAndRejoinsWhenSetDown) {
    NavAgent& agent = Spawn(kZero);
    agent.SetDestination({10, 0, 5});
    Step(5);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_EQ(Where(agent), kZero);

    Vec3 held{0, 0.6f, 0};
    for (; held.z < 5; held.z += 0.1f) {
        agent.Owner().SetPosition(held);
        Step();
        // The agent must not pull its object back to the mesh while something else moves it, even
        // where the way leads over walkable ground beyond z = 2.25. Left where it is, it counts as
        // on the mesh again a few steps later, still 0.6 up.
        ASSERT_EQ(Where(agent), held);
        ASSERT_FALSE(agent.IsOnNavMesh());
    }
    // A pause in mid-air leaves it hanging; the next order brings it down.
    agent.SetStopped(true);
    Step(5);
    EXPECT_EQ(Where(agent).y, 0.6f);
    EXPECT_TRUE(agent.IsOnNavMesh());
    agent.ResetPath();
    Step();
    EXPECT_EQ(Where(agent).y, 0);

    agent.SetStopped(false);
    agent.SetDestination({10, 0, 5});
    Wait(0.5f);
    // A jump while under way does not cancel the order: the agent walks to the same goal from its
    // new place.
    agent.Owner().SetPosition({10, 0, 7});
    Wait(1);
    EXPECT_LT(Distance(Where(agent), {10, 0, 5}), 0.05f);
}

TEST_F(NavigationTest, TwoArmiesOrderedInOneFrameAllArriveAndAvoidanceKeepsThemApart) {
    EXPECT_LT(CountCollisionsOfArmies(Avoidance::High), CountCollisionsOfArmies(Avoidance::None) / 4);
}

TEST_F(NavigationTest, ASlowAgentFindsItsWayPastARankThatStandsFast) {
    // Nine units stand 0.5 apart, and the agent faces the middle one. Straight on, the 4 units
    // would take 4 s at speed 1; the 12 s leave time for a way round an end.
    for (float x = 6; x <= 10; x += 0.5f) Spawn({x, 0, 0}).SetStopped(true);
    NavAgent& agent = Spawn({8, 0, -2});
    agent.speed = 1;
    agent.SetDestination({8, 0, 2});
    EXPECT_TRUE(WaitUntil([&] { return agent.RemainingDistance() < 0.1f; }, 12));
}

}  // namespace

// In a throng more stand near a member than it weighs, and the advice depends on which it is given and in what order.
// A crowd spread so wide that it keeps no table of its squares asks the library's grid, and must advise the same.
TEST(CrowdTest, AThrongIsAdvisedAlikeHoweverWideTheCrowdIsSpread) {
    const auto advise = [](bool spreadWide) {
        Crowd crowd;
        for (int i = 0; i < 300; ++i) {
            const float x = static_cast<float>(i % 17) * 0.23f - 1.9f;
            // The pattern repeats after 17 * 13 = 221 members, and the shift of 0.05 from member
            // 150 on keeps the repeats from standing on exactly the same spot.
            const float z = static_cast<float>(i % 13) * 0.29f + static_cast<float>(i / 150) * 0.05f - 1.7f;
            crowd.Add({.position = {x, 0, z},
                       .velocity = {0.1f * static_cast<float>(i % 3), 0, 0.5f},
                       .wanted = {0, 0, i % 2 ? 1.0f : -1.0f},
                       .radius = 0.3f});
        }
        // Added last, so that the others keep their indices, and much too far off to have a part
        // in their advice.
        if (spreadWide) crowd.Add({.position = {3e4f, 0, -3e4f}, .wanted = {1, 0, 0}, .radius = 0.3f});
        std::vector<Crowd::Advice> advice;
        for (int i = 0; i < 300; ++i) advice.push_back(crowd.Advise(i, i % 2 ? Avoidance::High : Avoidance::Low));
        return advice;
    };
    const std::vector<Crowd::Advice> close = advise(false);
    const std::vector<Crowd::Advice> wide = advise(true);
    int swerved = 0;
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(close[i].swerve, wide[i].swerve) << i;
        EXPECT_EQ(close[i].overlap, wide[i].overlap) << i;
        swerved += close[i].swerve != kZero;
    }
    // Without this the comparison could pass with advice that is zero throughout.
    EXPECT_GT(swerved, 200);
}
