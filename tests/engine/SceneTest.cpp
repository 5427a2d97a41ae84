/*
 * Tests the scene layer: the order of component hooks, scene loading, prefabs, deferred
 * destruction, stale references, tags, transforms and the list of watched moves. A Witness writes
 * its hooks into the shared story and may run a callback in them, which lets a test act from
 * inside a hook; TakeStory then reads and empties the story. Destroy does not remove an object on
 * the spot, so tests step a frame or flush the world before they look for its end.
 */
#include <algorithm>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

Static<std::string> story;

// Writes each of its hooks into the story, and runs whatever the test hangs on it.
class Witness : public Component {
public:
    std::map<std::string, Callback> on;

private:
    void Wake() override { Tell("wake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

    // The hook is written down before its callback runs, so it shows even when the callback throws
    // or destroys the owner.
    void Tell(const std::string& hook) {
        *story += Owner().Name() + "." + hook + " ";
        // The check keeps on[hook] from inserting an empty callback and calling it.
        if (on.contains(hook)) on[hook]();
    }
};

class Idle : public Component {};

std::string TakeStory() {
    return std::exchange(*story, "");
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

using SceneTest = EngineTest;

TEST_F(SceneTest, HeldSceneWakesWhollyBeforeItStartsAndReplacesAllButKeptObjects) {
    const Ref old = Object::Create("old");
    const Ref kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scenes::Register("next", [] {
        Object& a = Object::Create("a");
        // b gets its Witness before a does, though it is created later, so the expected story
        // shows that hooks follow the order in which components were added.
        Object::Create("b").Add<Witness>();
        a.Add<Witness>();
    });

    const auto load = Scenes::Load("next");
    load->allowActivation = false;
    Step(3);
    // A load that may not activate stops at 0.9, with the old scene still in place.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(TakeStory(), "");
    EXPECT_FALSE(FindFirst<Witness>(Inactive::Include));
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Step(2);
    EXPECT_EQ(TakeStory(), "b.wake b.enable a.wake a.enable b.start a.start b.update a.update ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, PrefabCopyWakesPlacedAndWithItsFieldsSet) {
    Vec3 wokeAt;
    // The callback is set after Add returns, so it can only run if waking is put off until the
    // builder is done and the copy has its place.
    const Prefab prefab("Thing",
                        [&](Object& root) { root.Add<Witness>().on["wake"] = [&] { wokeAt = root.Position(); }; });
    EXPECT_EQ(Instantiate(prefab, {.position = Vec3(1, 2, 3)}).Name(), "Thing(Clone)");
    EXPECT_EQ(wokeAt, Vec3(1, 2, 3));
    EXPECT_THROW(Instantiate(Prefab()), Fault);
}

TEST_F(SceneTest, OnlyOverriddenHooksAreListed) {
    Object& object = Object::Create("a");
    EXPECT_TRUE(object.Add<Witness>().HasHook(Hook::Update));
    EXPECT_FALSE(object.Get<Witness>()->HasHook(Hook::LateUpdate));
    EXPECT_FALSE(object.Add<Idle>().HasHook(Hook::Update));
}

TEST_F(SceneTest, ObjectMayDestroyItselfInAnyHook) {
    for (const std::string hook : {"wake", "enable", "start", "update"}) {
        const Ref object = Object::Create("a");
        const Ref child = object->AddChild("child");
        // The same callback hangs on the disable and destroy hooks, so Destroy is also called on
        // an object that is already going.
        const Ref witness = object->Add<Witness>(
            [&](Witness& w) { w.on[hook] = w.on["disable"] = w.on["destroy"] = [&] { object->Destroy(); }; });
        EXPECT_TRUE(object) << hook;
        Step();
        // Even when doomed in its wake the object lives out the frame, so each starting hook gives
        // the same full story.
        EXPECT_EQ(TakeStory(), "a.wake a.enable a.start a.update a.disable a.destroy ") << hook;
        EXPECT_TRUE(!object && !child && !witness) << hook;
    }
    EXPECT_EQ(World::Get().ObjectCount(), 0);
}

TEST_F(SceneTest, AChildThatALastHookMovesAwayLivesOn) {
    Object& object = Object::Create("a");
    Object& first = object.AddChild("first");
    const Ref second = object.AddChild("second");
    second->Add<Witness>();
    // The last hook of first takes second out of the doomed family before second is gone, which
    // must lift its doom as well.
    first.Add<Witness>().on["destroy"] = [&] { second->SetParent(nullptr); };
    object.Destroy();
    Step();
    EXPECT_TRUE(second->Get<Witness>()->IsActiveAndEnabled());
    EXPECT_FALSE(second->IsBeingDestroyed());
}

TEST_F(SceneTest, APlaceThatIsNotANumberIsReportedAndIgnored) {
    Object& object = Object::Create("a");
    object.SetPosition({1, 2, 3});
    object.SetPosition({std::nanf(""), 0, 0});
    object.SetLocalScale(kInfinity);
    object.SetLocalEulerAngles({0, kInfinity, 0});
    // Each bad value costs one fault and leaves the old place, so forward from (1, 2, 3) is still
    // (1, 2, 4).
    EXPECT_EQ(TakeFaults(), 3);
    EXPECT_EQ(object.ToWorld(kForward), Vec3(1, 2, 4));
}

TEST_F(SceneTest, LastHooksMayGrowAndDoomOtherObjects) {
    Object& object = Object::Create("a");
    const Ref other = Object::Create("b");
    object.Add<Witness>().on["destroy"] = [&] {
        // A child added to a dying object goes through its whole life in the same flush, and the
        // other object doomed here goes in it too.
        object.AddChild("late").Add<Witness>();
        other->Destroy();
    };
    TakeStory();
    object.Destroy();
    World::Get().FlushDestroyed();
    EXPECT_EQ(TakeStory(), "a.disable a.destroy late.wake late.enable late.disable late.destroy ");
    EXPECT_FALSE(other);
}

TEST_F(SceneTest, ObjectSwitchedOffAsItWakesIsNotEnabled) {
    Object& object = Object::Create("a");
    object.Add<Witness>([&](Witness& w) { w.on["wake"] = [&] { object.SetActive(false); }; });
    Step();
    EXPECT_EQ(TakeStory(), "a.wake ");
}

TEST_F(SceneTest, StaleRefStaysNullWhenItsSlotIsReusedAndItsFaultIsContained) {
    const Ref stale = Object::Create("gone");
    stale->Destroy();
    Step();
    // A new object can take the slot that stale pointed to, and the old Ref must not reach it. The
    // fault ends the update of a alone: b still updates, and the log names the culprit by its
    // path.
    Object::Create("Parent").AddChild("a").Add<Witness>().on["update"] = [&] { stale->SetActive(false); };
    Object::Create("b").Add<Witness>();
    Step();
    EXPECT_EQ(stale, nullptr);
    EXPECT_TRUE(TakeStory().ends_with("a.update b.update "));
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_TRUE(log.Has("Parent/a"));
}

TEST_F(SceneTest, TagSearchFollowsActivityTagsAndDestruction) {
    Object& parent = Object::Create("parent");
    Object& a = parent.AddChild("a");
    Object& b = Object::Create("b");
    a.SetTag("Enemy");
    b.SetTag("Enemy");
    EXPECT_EQ(FindAllWithTag("Enemy"), (List<Ref<Object>>{a, b}));
    // An inactive parent hides a, and b changes its tag, so no enemy is left to find.
    parent.SetActive(false);
    b.SetTag("Ghost");
    EXPECT_FALSE(FindWithTag("Enemy"));
    b.DestroyAfter(0.5f);
    Wait(0.4f);
    EXPECT_TRUE(FindWithTag("Ghost"));
    Wait(0.2f);
    EXPECT_FALSE(FindWithTag("Ghost"));
}

TEST_F(SceneTest, TransformsComposeAndSurviveReparenting) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child", {0, 0, 1});
    const auto version = child.TransformVersion();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    EXPECT_NE(child.TransformVersion(), version);
    // (0, 0, 1) doubled is (0, 0, 2), turned by 90 degrees it is (2, 0, 0), and moved by 10 it is
    // (12, 0, 0).
    ExpectNear(child.Position(), {12, 0, 0});

    child.SetParent(nullptr);
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});

    parent.SetLocalScale(0);
    // A scale of zero has no inverse, so the child cannot keep its world position; it falls onto
    // the parent's place instead of becoming NaN.
    child.SetParent(parent);
    ExpectNear(child.Position(), {10, 0, 0});
    EXPECT_THROW(parent.SetParent(child), Fault);
}

TEST_F(SceneTest, AWatchedObjectIsListedWhenItMovesUntilTheFrameEnds) {
    Object& parent = Object::Create("parent");
    Object& watched = parent.AddChild("watched");
    Object& other = Object::Create("other");
    watched.WatchPlace();
    const auto moves = [] {
        return std::vector<const Object*>(Object::WatchedMoves().begin(), Object::WatchedMoves().end());
    };
    // A move is listed only if the place has been read since the move before, so this reading arms
    // the first one.
    watched.Position();
    EXPECT_TRUE(moves().empty());

    watched.SetPosition({1, 0, 0});
    watched.SetPosition({2, 0, 0});
    other.SetPosition({1, 0, 0});
    EXPECT_EQ(moves(), (std::vector<const Object*>{&watched})) << "once until its place is read";
    watched.Position();
    parent.SetEulerAngles({0, 90, 0});
    EXPECT_EQ(moves(), (std::vector<const Object*>{&watched, &watched}));
    Step();
    EXPECT_TRUE(moves().empty());

    // Without a parent its place is read without its matrix, which stays stale.
    parent.WatchPlace();
    parent.Position();
    parent.SetPosition({1, 0, 0});
    parent.Position();
    parent.SetPosition({2, 0, 0});
    parent.SetPosition({3, 0, 0});
    EXPECT_EQ(moves(), (std::vector<const Object*>{&parent, &parent}));
}

// A move looks at the children only while one of them has been read since the last, so each case reads a child between
// two moves of the root.
TEST_F(SceneTest, EveryMoveReachesTheChildrenReadSinceTheMoveBefore) {
    Object& root = Object::Create("root");
    Object& joint = root.AddChild("joint", {0, 0, 1});
    Object& tip = joint.AddChild("tip", {0, 0, 1});
    tip.WatchPlace();
    const auto listings = [&] { return std::ranges::count(Object::WatchedMoves(), &tip); };
    root.SetPosition({1, 0, 0});
    root.SetPosition({2, 0, 0});
    ExpectNear(tip.Position(), {2, 0, 2});
    root.SetPosition({3, 0, 0});
    ExpectNear(tip.Position(), {3, 0, 2});
    EXPECT_EQ(listings(), 1) << "not before its first reading";

    Object& made = root.AddChild("made", {1, 0, 0});
    ExpectNear(made.Position(), {4, 0, 0});
    root.SetPosition({4, 0, 0});
    ExpectNear(made.Position(), {5, 0, 0});

    Object& adopted = Object::Create("adopted");
    root.SetPosition({5, 0, 0});
    // Adopting keeps the world place, so with the root at 5 the local x becomes -5, and the move
    // to 6 puts it at 1.
    adopted.SetParent(root);
    ExpectNear(adopted.Position(), {0, 0, 0});
    root.SetPosition({6, 0, 0});
    ExpectNear(adopted.Position(), {1, 0, 0});

    ExpectNear(tip.Position(), {6, 0, 2});
    // Reordering the children must not make the next move miss tip, which was read just before.
    joint.SetSiblingIndex(2);
    root.SetPosition({7, 0, 0});
    ExpectNear(tip.Position(), {7, 0, 2});
    // tip is listed for the moves to 3, 4 and 7, each the first since it was read; those to 5 and
    // 6 found it unread.
    EXPECT_EQ(listings(), 3);
}

TEST_F(SceneTest, ATagsVersionChangesWithItsMembers) {
    const std::uint64_t none = TagVersion("Enemy");
    Object& object = Object::Create("zombie");
    object.SetTag("Enemy");
    const std::uint64_t one = TagVersion("Enemy");
    EXPECT_NE(one, none);
    EXPECT_EQ(CountWithTag("Enemy"), 1);
    object.SetPosition({1, 0, 0});
    // A move is no change of membership; switching the object off is, as the count passes over
    // inactive objects.
    EXPECT_EQ(TagVersion("Enemy"), one);
    object.SetActive(false);
    EXPECT_NE(TagVersion("Enemy"), one);
    EXPECT_EQ(CountWithTag("Enemy"), 0);
}

TEST_F(SceneTest, LongStallIsOneShortFrame) {
    app->Step(30);
    // The time of one frame is capped at 0.1 seconds, however long the stall was.
    EXPECT_FLOAT_EQ(Time::Now(), 0.1f);
}

}  // namespace
