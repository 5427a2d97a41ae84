/*
 * Tests how routines, the engine's coroutines, start, wait, nest, fail and stop. An Actor's
 * routines write words into the fixture's story, and the tests step frames by hand and compare
 * that text, so it shows both what ran and in which order.
 */
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Actor : public Component {
public:
    // Writes its word, does the deed, waits a frame, and so on for ever.
    Routine Repeat(
        std::string word, std::function<void()> deed = [] {}) {
        while (true) {
            *story += word;
            deed();
            co_await NextFrame{};
        }
    }

    Routine Pause(float seconds, bool fail = false) {
        if (seconds > 0) co_await Seconds{seconds};
        if (fail) throw Fault("failed");
        *story += "inner ";
    }

    Routine Nest(bool fail) {
        co_await Pause(0);
        co_await Pause(0.05f, fail);
        *story += "outer ";
    }

    Routine Await(RoutineHandle other, std::string password) {
        co_await other;
        // The condition refers to the parameter, which lives in the coroutine's frame for as long
        // as the wait does.
        co_await Until([this, &password] { return story->ends_with(password); });
        co_await RealSeconds{0.05f};
        *story += "!";
    }

    std::string* story = nullptr;
};

class RoutineTest : public EngineTest {
protected:
    RoutineTest() { actor->story = &story; }

    std::string story;
    Ref<Actor> actor = Object::Create("actor").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndWaitsThreeFramesForATwentiethOfASecondEvenAfterHours) {
    // This puts 10,000 seconds on the clock, where a float resolves only about a thousandth of a
    // second; the wait must still take three frames.
    for (int i = 0; i < 100000; ++i) app->Step(0.1f);
    const RoutineHandle routine = actor->StartRoutine(actor->Nest(false));
    Step(2);
    EXPECT_EQ(story, "inner ");
    Step();
    EXPECT_EQ(story, "inner inner outer ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, MayEndItselfAndItsSiblingsWhileRunning) {
    const std::function<void()> endings[] = {[&] { actor->StopAllRoutines(); },
                                             [&] {
                                                 actor->Owner().SetActive(false);
                                                 actor->Owner().SetActive(true);
                                             }};
    for (const auto& end : endings) {
        story.clear();
        actor->StartRoutine(actor->Repeat("a", [&] {
            // The deed ends things in the first frame after the start, when the story is "aba".
            // The turn of b in that frame must be dropped, and a must not resume from its next
            // wait.
            if (story.size() > 1) end();
        }));
        actor->StartRoutine(actor->Repeat("b"));
        Step(3);
        EXPECT_EQ(story, "aba");
    }
}

TEST_F(RoutineTest, OutlastsItsComponentBeingDisabledButNotItsObjectBeingDestroyed) {
    actor->SetEnabled(false);
    actor->StartRoutine(actor->Repeat("a", [&] {
        if (story.size() == 3) actor->Owner().Destroy();
    }));
    Step(5);
    EXPECT_EQ(story, "aaa");
    EXPECT_EQ(Routines::RunningCount(), 0);
}

TEST_F(RoutineTest, FaultInAnAwaitedRoutineEndsTheWholeChainAndNoOther) {
    actor->StartRoutine(actor->Nest(true));
    actor->StartRoutine(actor->Pause(0.1f));
    Wait(1);
    // "outer " is missing because the fault passes from Pause on to Nest, yet it counts only once.
    EXPECT_EQ(story, "inner inner ");
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(RoutineTest, WaitsForOtherRoutinesConditionsAndRealTime) {
    actor->StartRoutine(actor->Await(actor->StartRoutine(actor->Pause(0.5f)), "open"));
    Wait(1);
    Time::SetScale(0);
    story += "open";
    // One frame sees the condition, and three make up the twentieth of a real second while scaled
    // time stands still.
    Step(4);
    EXPECT_EQ(story, "inner open!");
}

}  // namespace
