/*
 * Tests the animator: parameters drive its states, states raise events as their clips play, and
 * clips pose the joints. The fixture builds a controller and a model with an arm, and the tests
 * step frames and then read the state, the events or the joints. Poses show while a ScopedPose
 * exists; at other times the joints stand at rest.
 */
#include "engine/anim/Animator.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        auto states = std::make_shared<AnimatorController>();
        // "Tail" names a joint the model lacks, which must do no harm, and the empty name in
        // "Dead" is the model itself. Event times are fractions of the clip: "Right" at 0.5 in a
        // clip of 0.5 seconds comes after a quarter of a second.
        states->State("Idle", Clip::Loop().Hold("Tail", {10, 0, 0}))
            .State("Run", Clip::Loop(0.5f).Move("Arm", {{0, {0, 2, 0}}}).Event(0, "Left").Event(0.5f, "Right"))
            .State("Attack", Clip::Once(1).Spin("Arm", {0, 90, 0}).Event(0.5f, "Hit").Event(1, "Done"))
            .FinalState("Dead", Clip::Once(0.5f).Scale("", {{0, kOne}, {1, Vec3(0.5f)}}))
            .FromAny("Dead", {Condition::Trigger("Die")})
            .FromAny("Attack", {Condition::Trigger("Strike")}, 0)
            .Transition("Idle", "Run", {Condition::True("Running"), Condition::Above("Pace", 0.5f)}, 1)
            .Transition("Run", "Idle", {Condition::False("Running")})
            .AtEnd("Attack", "Idle");
        animator.SetController(states);
        animator.onEvent.Add(nullptr, [this](const std::string& name) { events += name + " "; });
    }

    Object& model = Object::Create("Model");
    Object& arm = model.AddChild("Body").AddChild("Arm", {1, 0, 0});
    Animator& animator = model.Add<Animator>();
    std::string events;
};

TEST_F(AnimatorTest, ParametersLeadThroughTheStates) {
    const auto after = [&](float seconds) {
        Wait(seconds);
        return animator.CurrentState();
    };
    animator.SetBool("Running", true);
    // A trigger the controller does not know leaves the state alone. Running is not enough either,
    // as the way from Idle to Run also needs Pace above 0.5.
    animator.SetTrigger("Unknown");
    EXPECT_EQ(after(0.1f), "Idle");
    animator.SetFloat("Pace", 1);
    EXPECT_EQ(after(0.1f), "Run");
    animator.SetTrigger("Strike");
    EXPECT_EQ(after(0.9f), "Attack");
    // Attack ends after one second and goes to Idle, whose way to Run is still open.
    EXPECT_EQ(after(0.2f), "Run");

    animator.SetTrigger("Strike");
    animator.SetTrigger("Die");
    EXPECT_EQ(after(2), "Dead");
    // Back from a pool, neither the death nor the blow that was never struck is left.
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_EQ(after(0.1f), "Run");
}

TEST_F(AnimatorTest, EventsAreRaisedOncePerPassAtAnySpeed) {
    animator.Play("Attack");
    for (int frame = 0; frame < 40; ++frame) {
        animator.Play("Attack");
        Step();
    }
    Wait(1);
    EXPECT_EQ(std::exchange(events, ""), "Hit Done ");

    animator.Play("Run");
    animator.SetBool("Running", true);
    // At 48 times the speed one frame covers 0.8 seconds, or 1.6 passes of the clip, so "Left" and
    // "Right" each come twice.
    animator.speed = 48;
    Step();
    EXPECT_EQ(std::exchange(events, ""), "Left Right Left Right ");

    // Taking the controller away inside a raise must drop the rest of the frame's events.
    animator.onEvent.Add(nullptr, [&] { animator.SetController(nullptr); });
    Step(2);
    EXPECT_EQ(events, "Left ");
}

TEST_F(AnimatorTest, JointsArePosedOnlyWhileDrawing) {
    animator.Play("Attack");
    Wait(0.5f);
    {
        const ScopedPose pose;
        EXPECT_NEAR(arm.LocalEulerAngles().y, 45, 0.1f);
    }
    EXPECT_EQ(arm.LocalRotation(), kNoRotation);

    animator.Play("Dead");
    Wait(2);
    arm.Destroy();
    Step();
    const ScopedPose pose;
    EXPECT_EQ(model.LocalScale(), Vec3(0.5f));
}

// Values are kept in the animator while they are few; a controller with more parameters must work alike, and so must
// changing between the two.
TEST_F(AnimatorTest, AControllerWithManyParametersKeepsEachValue) {
    auto many = std::make_shared<AnimatorController>();
    many->State("Idle", Clip::Loop()).State("Run", Clip::Loop()).State("Attack", Clip::Once(1));
    std::vector<Condition> all;
    for (int i = 0; i < 11; ++i) all.push_back(Condition::Above("Gauge" + std::to_string(i), 0.5f));
    many->Transition("Idle", "Run", all, 0).FromAny("Attack", {Condition::Trigger("Strike")}, 0);
    animator.SetController(many);

    for (int i = 0; i < 11; ++i) animator.SetFloat("Gauge" + std::to_string(i), 1 + static_cast<float>(i));
    for (int i = 0; i < 11; ++i) EXPECT_EQ(animator.GetFloat("Gauge" + std::to_string(i)), 1 + static_cast<float>(i));
    // All eleven conditions have to hold, so one gauge at 0 keeps the state at Idle.
    animator.SetFloat("Gauge10", 0);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    animator.SetFloat("Gauge10", 1);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Run");
    animator.SetTrigger("Strike");
    Step();
    EXPECT_EQ(animator.CurrentState(), "Attack");
    EXPECT_EQ(animator.GetFloat("Strike"), 0);

    auto few = std::make_shared<AnimatorController>();
    few->State("Idle", Clip::Loop()).State("Run", Clip::Loop()).Transition("Idle", "Run", {Condition::True("Go")});
    animator.SetController(few);
    EXPECT_EQ(animator.GetFloat("Go"), 0);
    EXPECT_EQ(animator.GetFloat("Gauge3"), 0);
    animator.SetBool("Go", true);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Run");
}

TEST_F(AnimatorTest, ACrossFadeBlendsOffsetsFromRest) {
    animator.SetBool("Running", true);
    animator.SetFloat("Pace", 1);
    Wait(0.25f);
    const ScopedPose pose;
    // A quarter of the way through the one-second fade the offset (0, 2, 0) has a weight of 0.25,
    // which adds 0.5 to the arm's rest at (1, 0, 0).
    EXPECT_LT(Distance(arm.LocalPosition(), {1, 0.5f, 0}), 1e-3f);
}

}  // namespace
