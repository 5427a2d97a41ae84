/*
 * Tests easing curves and tweens by running frames and checking values at chosen moments against
 * ones worked out by hand. Callbacks made by Tell add words to the fixture's story, which shows
 * which of them ran and in what order. Tweens can belong to a target object, through which they
 * are killed or completed, or to nothing.
 */
#include "engine/core/EnumName.h"
#include "engine/core/Time.h"
#include "engine/tween/ObjectTweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    Ref<Object> object = Object::Create("object");
    std::string story;

    Callback Tell(std::string word) {
        return [this, word] { story += word; };
    }
};

TEST(Ease, CurvesMatchKnownValuesAndNeverJump) {
    // By hand, 1 - 0.5^2 = 0.75 and 8 * 0.25^4 = 0.03125. The back curve overshoots to about 1.1,
    // and the bounce is checked at the lowest point of its first rebound.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuart, 0.25f), 0.03125f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);
    for (const Ease ease : EnumValues<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << EnumName(ease) << i;
        }
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween =
        Tweens::Move(*object, {3, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete(Tell("done"));
    Step(10);
    // Ten frames are still inside the delay of 30, so the tween must start from this 1 instead of
    // 0. Fifteen frames into its own 30 it is halfway from 1 to 3, at 2.
    object->SetPosition({1, 0, 0});
    Step(35);
    EXPECT_NEAR(object->Position().x, 2, 1e-4f);
    Step(15);
    EXPECT_EQ(object->Position().x, 3);
    EXPECT_EQ(story, "done");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrReverse) {
    const std::pair<LoopType, float> cases[] = {{LoopType::Restart, 0.25f}, {LoopType::Yoyo, 0.75f}};
    for (const auto& [type, expected] : cases) {
        float value = 0;
        Tweens::Value(object, 0.0f, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetLoops(kForever, type);
        Wait(1.25f);
        EXPECT_NEAR(value, expected, 1e-4f);
        // The endless tween writes to a local of this pass, so it must be gone before the next.
        Tweens::Kill(object);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceChainsItsPartsAndReplaysThemEachLoop) {
    // One pass takes two seconds: Join starts together with the first ScaleY, and the longer of
    // the two, one second, decides when the next Append begins. After 1.5 seconds the scale is
    // halfway from 2 to 4; at 2.25 the second pass has the height at 4 * 0.25 = 1.
    Sequence(object)
        .AppendCallback(Tell("a"))
        .Append(Tweens::ScaleY(*object, 2, 0.5f).OnComplete(Tell("b")))
        .Join(Tweens::LocalMoveY(*object, 4, 1).SetEase(Ease::Linear))
        .Append(Tweens::ScaleY(*object, 4, 1).SetEase(Ease::Linear))
        .AppendCallback(Tell("c"))
        .SetLoops(2)
        .OnComplete(Tell("!"));
    Wait(1.5f);
    EXPECT_NEAR(object->LocalScale().y, 3, 1e-3f);
    Wait(0.75f);
    EXPECT_NEAR(object->Position().y, 1, 1e-3f);
    Wait(2);
    EXPECT_EQ(story, "abcabc!");
    EXPECT_EQ(object->Position().y, 4);
    EXPECT_EQ(object->LocalScale().y, 4);
}

TEST_F(TweenTest, CallbacksMayKillDestroyAndFault) {
    Sequence sequence(object);
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Tell("killed")).OnComplete(Tell("killed"));
    Tweens::Scale(*object, 2, 1).OnStart([&] { object->Destroy(); }).OnComplete(Tell("destroyed"));
    // The object is gone by then, so this call faults, and the one after it must still come.
    Tweens::DelayedCall(nullptr, 0.5f, [&] { object->SetActive(false); });
    Tweens::DelayedCall(nullptr, 0.5f, Tell("survivor"));
    Wait(2);
    EXPECT_EQ(story, "survivor");
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Tweens::DelayedCall(object, 0.1f, Tell("scaled"));
    Tweens::DelayedCall(object, 0.1f, Tell("real")).SetUnscaled();
    Wait(1);
    EXPECT_EQ(story, "real");
    Tweens::Complete(object);
    EXPECT_EQ(story, "realscaled");
}

TEST_F(TweenTest, PathKeepsAnEvenSpeedAndReportsEachPointOnce) {
    const auto onWaypoint = [&](int index) { story += std::to_string(index); };
    Tweens::FollowPath(*object, {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, 2, {.lookAhead = 0.2f, .onWaypoint = onWaypoint})
        .SetEase(Ease::Linear);
    Wait(1);
    // Half the time covers half of the length of 4, so x is 2; equal time for each leg would give
    // 1.
    EXPECT_NEAR(object->Position().x, 2, 0.1f);
    EXPECT_NEAR(object->EulerAngles().y, 90, 0.1f);
    Wait(1);
    EXPECT_EQ(story, "012");
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
}

TEST_F(TweenTest, JumpArcsWhileShakeAndPunchComeBack) {
    Tweens::Jump(*object, {2, 0, 0}, 3, 1, 1);
    Tweens::PunchScale(*object, Vec3(0.5f), 1, 2);
    Wait(0.5f);
    EXPECT_NEAR(object->Position().y, 3, 1e-3f);
    EXPECT_NEAR(object->LocalScale().x, 1.5f, 1e-3f);
    Wait(0.5f);
    Tweens::ShakePosition(*object, 0.5f, {});
    Wait(0.2f);
    EXPECT_NE(object->Position(), Vec3(2, 0, 0));
    Wait(0.3f);
    EXPECT_LT(Distance(object->Position(), Vec3(2, 0, 0)), 1e-5f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}

}  // namespace
