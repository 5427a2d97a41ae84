/*
 * Checks the tween system: the easing curves, the moves and waits built on them, and the ways a
 * running case can be paused, completed, killed or grouped. The fixture sets up one driver and one
 * object to move, and a shared callback counts completions. Since the tests move time in known
 * steps, positions and counts can be worked out beforehand.
 */
#include "engine/core/EnumName.h"
#include "engine/core/Time.h"
#include "framework/tween/TweenBehaviours.h"
#include "framework/tween/TweenExtensions.h"
#include "support/EngineTest.h"

using namespace Corvex::QuarnTween;
using engine::Object;
using engine::Vec3;

namespace {

class TweenCasesTest : public EngineTest {
protected:
    TweenCasesTest() {
        // The driver component is added before Init is called; the object and the counter are
        // members and exist before both.
        Object::Create("Driver").Add<Tween>();
        Tween::Init(300, 30, 0, false);
    }

    Object& thing = Object::Create("Thing");
    int calls = 0;
    const engine::Callback count = [this] { ++calls; };
};

TEST_F(TweenCasesTest, EasingsHaveTheirKnownShapes) {
    using enum Ease::Type;
    // Type, progress and wanted value. QuadOut at 0.5 is 1 - 0.5 * 0.5 = 0.75, and CircOut at 0.4
    // is the root of 1 - 0.36, which is 0.8. The Back curves leave the range from 0 to 1.
    const std::tuple<Ease::Type, float, float> cases[]{
        {QuadOut, 0.5f, 0.75f},    {QuadOutIn, 0.25f, 0.125f},   {CubicIn, 0.5f, 0.125f},   {SineOut, 1 / 3.0f, 0.5f},
        {CircOut, 0.4f, 0.8f},     {ExpoIn, 0.9f, 0.5f},         {BackIn, 0.5f, -0.375f},   {BackOut, 0.5f, 1.375f},
        {BounceOut, 4 / 11.0f, 1}, {BounceOut, 6 / 11.0f, 0.7f}, {BounceInOut, 0.5f, 0.5f},
    };
    for (const auto& [type, p, wanted] : cases) {
        EXPECT_NEAR(Ease::Interpolate(p, type), wanted, 1e-4f) << engine::EnumName(type);
    }
    for (const Ease::Type type : engine::EnumValues<Ease::Type>()) {
        // Points just inside the ends are used, because a curve that jumps there could hide it
        // behind a special case for exactly 0 or 1.
        EXPECT_NEAR(Ease::Interpolate(1e-6f, type), 0, 0.01f) << engine::EnumName(type);
        EXPECT_NEAR(Ease::Interpolate(1 - 1e-6f, type), 1, 0.01f) << engine::EnumName(type);
    }

    Ease::Initialise({{{.name = "Slow", .easingCurve = {{0, 0}, {4, 1}}}}});
    // The curve's own time runs to 4 but is stretched over a progress of 0 to 1: 0.5 is read at
    // time 2, where the value is 0.5.
    EXPECT_FLOAT_EQ(Ease::GetCustomEasingFunction("Slow")(0.5f), 0.5f);
    EXPECT_FALSE(Ease::GetCustomEasingFunction("Fast"));
}

TEST_F(TweenCasesTest, OnlyThePerFrameLoopWaitsForADelay) {
    // Both moves take 2 s with a delay of 1 s. After 2 s the first is halfway, at 2, while the
    // fixed loop has ignored the delay and is already at 4.
    DOMoveX(thing, 4, {2, 1});
    DOMoveY(thing, 4, {2, 1, false, TweenType::FixedUpdate});
    Wait(2);
    EXPECT_NEAR(thing.Position().x, 2, 0.01f);
    EXPECT_NEAR(thing.Position().y, 4, 0.05f);
    Wait(1);
    EXPECT_EQ(thing.Position(), Vec3(4, 4, 0));
}

TEST_F(TweenCasesTest, CasesOfNoDurationEndOnTheirFirstPass) {
    DOMove(thing, {1, 2, 3}, 0)->OnComplete(nullptr, count);
    // Both halves of the push take no time, so the scale must end at the second value and not stop
    // at 5.
    DOPushScale(thing, Vec3(5), Vec3(2), 0, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(thing.Position(), Vec3(1, 2, 3));
    EXPECT_EQ(thing.LocalScale(), Vec3(2));
}

TEST_F(TweenCasesTest, WaitsCallBackOnTimeUnlessKilledOrOrphaned) {
    // A delay of 0 calls back at once and gives an empty handle, as there is nothing left to wait
    // for.
    EXPECT_FALSE(Tween::DelayedCall(nullptr, 0, count));
    EXPECT_EQ(calls, 1);

    Tween::NextFrame(nullptr, count, 2);
    Tween::DelayedCall(nullptr, 0.5f, count);
    Tween::DelayedCall(&thing, 0.2f, count);
    EXPECT_TRUE(KillActive(Tween::DelayedCall(nullptr, 0.2f, count)));
    thing.Destroy();
    // Frames to run and calls wanted after them. The two-frame wait ends at frame 2 and the 0.5 s
    // wait at frame 30. The killed wait and the one whose owner is destroyed add nothing, even
    // after 60 more.
    for (const auto& [frames, wanted] : {std::pair{1, 1}, {1, 2}, {27, 2}, {1, 3}, {60, 3}}) {
        Step(frames);
        EXPECT_EQ(calls, wanted);
    }
}

TEST_F(TweenCasesTest, PausedAndScaledCasesHoldStillUntilCompleted) {
    const auto paused = DOMoveX(thing, 4, 1)->Pause()->OnComplete(nullptr, count);
    DOMoveY(thing, 4, 1);
    DOMoveZ(thing, 4, 1)->SetUnscaledMode(true);
    // With time at a standstill the unscaled move alone arrives, at 4 on z. The second move is
    // held by the scale, the first by its own pause.
    engine::Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(thing.Position(), Vec3(0, 0, 4));

    engine::Time::SetScale(1);
    // Completing works on a paused case too: it jumps to its end and calls back once. Just x is
    // compared, because y is moving again by now.
    EXPECT_TRUE(CompleteActive(paused));
    Step(2);
    EXPECT_EQ(thing.Position().x, 4);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenCasesTest, ALoopGrowsWithOneWarningAndSurvivesCallbacksThatKillAndStart) {
    // This wait was added first, so it runs before the 320 others due at the same time. It removes
    // them in the middle of the loop's pass, and the one wait it starts is the only call counted.
    Tween::DelayedCall(nullptr, 0.1f, [this] {
        Tween::RemoveAll();
        Tween::DelayedCall(nullptr, 0.1f, count);
    });
    // With the first wait this makes 321 against the 300 given to Init, so the list grows once, to
    // 350.
    for (int i = 0; i < 320; ++i) Tween::DelayedCall(nullptr, 0.1f, count);
    EXPECT_EQ(log.Count("was adjusted"), 1);
    EXPECT_TRUE(log.Has("(update) was adjusted. Current size - 350."));
    Wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenCasesTest, SpecialMovesEndWhereTheyShould) {
    Object& goal = Object::Create("Goal");
    goal.SetPosition({3, 0, 4});
    // The cases are stored as functions because calling one starts its move, and the object has to
    // be back at the origin first.
    const std::pair<std::function<TweenCase::Handle()>, Vec3> cases[]{
        {[&] { return DOShake(thing, 2, 0.3f); }, Vec3(0)},
        {[&] { return DOBezierFollow(thing, goal, 2, 1, 0.3f); }, Vec3(3, 0, 4)},
        {[&] {
             return DoPath(thing, {Vec3(1), Vec3(2)}, 0.3f);
         },
         Vec3(2)},
        {[&] { return DoFollow(thing, goal, 20, 0); }, Vec3(3, 0, 4)},
    };
    for (const auto& [start, end] : cases) {
        thing.SetPosition(Vec3(0));
        const TweenCase::Handle move = start();
        Wait(0.1f);
        // A case that jumped straight to its end or did not start must not pass, so the object is
        // also checked on the way. The shake ends where it began.
        EXPECT_NE(thing.Position(), Vec3(0));
        Wait(0.3f);
        EXPECT_TRUE(move->IsCompleted());
        EXPECT_LT(engine::Distance(thing.Position(), end), 1e-4f);
    }
}

TEST_F(TweenCasesTest, ACollectionCallsBackAfterItsLastMember) {
    const auto both = Tween::BeginTweenCaseCollection();
    DOMoveX(thing, 1, 0.2f);
    DOMoveY(thing, 1, 0.5f);
    Tween::EndTweenCaseCollection();
    // Started after the collection was closed, so its 9 s must not hold up the callback, which is
    // due once the 0.5 s move is over.
    DOMoveZ(thing, 1, 9);
    both->OnComplete(nullptr, count);
    Wait(0.4f);
    EXPECT_EQ(calls, 0);
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenCasesTest, ALoopingComponentEndsAccordingToItsLoopType) {
    // From scale 1 to 2, four times. Repeat starts over from 1 and ends at 2, Yoyo goes there and
    // back twice and ends at 1, and Increment adds 1 each time and ends at 5.
    for (const auto& [loopType, end] :
         {std::pair{LoopType::Repeat, 2}, {LoopType::Yoyo, 1}, {LoopType::Increment, 5}}) {
        Object& object = Object::Create("Looping");
        object.Add<DoScaleTween>([type = loopType](DoScaleTween& loop) {
            loop.target = Vec3(2);
            loop.duration = 0.1f;
            loop.loopAmount = 4;
            loop.loopType = type;
        });
        Wait(1);
        EXPECT_EQ(object.LocalScale(), Vec3(end));
    }
}

}  // namespace
