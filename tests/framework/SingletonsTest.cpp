/*
 * Checks who becomes the instance when several objects claim the place, and what is handed out
 * when there is none, when it is destroyed or when the application quits. Small sample types stand
 * for the different base classes. The last two tests turn to services: a persistent root that
 * appears twice and a hub that ticks once a second.
 */
#include "framework/Singletons.h"

#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/UpdateManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace sample {
// The latest to wake wins, the first to wake wins, or one is made when asked for. The namespace is
// named because the log lines checked below contain the full type name.
struct LastWins : MonoSingleton<LastWins> {};
struct FirstWins : ManualSingletonMono<FirstWins> {};
struct OnDemand : SingletonMono<OnDemand> {};
}  // namespace sample

using namespace sample;
using SingletonsTest = EngineTest;

TEST_F(SingletonsTest, TheLastToWakeWinsAndTheOtherIsFoundWhenItGoes) {
    LastWins& first = Object::Create("A").Add<LastWins>();
    LastWins& second = Object::Create("B").Add<LastWins>();
    EXPECT_TRUE(LastWins::Instance() == &second);
    second.Owner().Destroy();
    // Destruction takes effect during the step; only then can the search find the object that is
    // left.
    Step();
    EXPECT_TRUE(LastWins::Instance() == &first);
}

TEST_F(SingletonsTest, APlacedSingletonWarnsWhenMissingAndRemovesItsDouble) {
    EXPECT_FALSE(FirstWins::Instance());
    EXPECT_TRUE(log.Has("Cannot find Object with type sample::FirstWins"));

    FirstWins& first = Object::Create("A").Add<FirstWins>();
    const Ref<Object> other = Object::Create("B");
    other->Add<FirstWins>();
    Step();
    EXPECT_TRUE(log.Has("Already has intsance of sample::FirstWins"));
    // Just the second component is removed. Its object lives on, which is why it can still be
    // asked for the component.
    EXPECT_FALSE(other->Get<FirstWins>());
    EXPECT_TRUE(FirstWins::Instance() == &first);
}

TEST_F(SingletonsTest, NoneIsHandedOutWhileQuittingButOneIsAfterARelaunch) {
    Object::Create("A").Add<LastWins>().Owner().Add<FirstWins>();
    World::Get().NotifyQuit();
    EXPECT_FALSE(LastWins::Instance());
    EXPECT_FALSE(FirstWins::Instance());

    // This replaces the application with a new one, and the refusal to hand out instances must not
    // carry over into it.
    app.emplace();
    Object::Create("A").Add<LastWins>();
    EXPECT_TRUE(LastWins::Instance());
}

TEST_F(SingletonsTest, OneIsMadeOnDemandOnlyOnce) {
    EXPECT_EQ(OnDemand::Instance()->Owner().Name(), "[@OnDemand]");
    EXPECT_TRUE(OnDemand::Instance());
    EXPECT_EQ(FindAll<OnDemand>().Count(), 1);
}

TEST_F(SingletonsTest, ALaterPersistentRootTakesItsWholeObjectWithIt) {
    Object& first = Object::Create("Root");
    first.AddChild("Sound");
    first.Add<Global>();
    Object& second = Object::Create("Root");
    const Ref<Object> secondChild = second.AddChild("Sound");
    second.Add<Global>();
    // Plain references to a destroyed object must not be used, so the checks go through Refs,
    // which turn empty.
    const Ref<Object> firstRef = first, secondRef = second;
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(secondChild);
    ASSERT_TRUE(firstRef);
    EXPECT_EQ(firstRef->Children().Count(), 1);
}

TEST_F(SingletonsTest, TheSlowTickKeepsItsBeatForLateSubscribers) {
    UpdateManager& hub = Object::Create("Hub").Add<UpdateManager>();
    int ticks = 0;
    Wait(0.4f);
    hub.OnUpdateSecond.Add(nullptr, [&] { ++ticks; });
    Wait(0.5f);
    EXPECT_EQ(ticks, 0);
    Wait(2.2f);
    // The ticks fall at 1, 2 and 3 s of the hub's own time, and the test ends at 3.1 s. A beat
    // counted from the subscription at 0.4 s would give just two, at 1.4 and 2.4 s.
    EXPECT_EQ(ticks, 3);
}
