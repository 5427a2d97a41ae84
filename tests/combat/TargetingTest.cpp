/*
 * Checks how enemies choose, claim and give up targets, and how a detector keeps track of its
 * closest enemy. Brains on dummy zombies choose among tagged objects as frames are stepped,
 * weighing distance, walls, a battle line and claims made by others. Claims live in one shared
 * manager, so a brain's choice can depend on what another attacker holds. The claim tests call
 * that manager directly, and the detector tests add and remove enemies by hand or let time pass.
 * Positions are picked so that one rule alone decides each outcome.
 */
#include <array>
#include <functional>

#include "ArenaTest.h"
#include "combat/NearestFirst.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/enemies/EnemyDetector.h"
#include "combat/enemies/TargetReservationManager.h"
#include "engine/scene/Find.h"
#include "engine/scene/World.h"

using namespace engine;
using enum Ostrel::TargetType;

namespace {

class TargetingTest : public ArenaTest {
protected:
    // Builds a wall 4 wide and 0.4 thick that can be broken: the layer and the collider let it
    // stand in the way, and the tower component gives it health.
    static Object& WallAt(Vec3 position) {
        Object& wall = Tagged(Tags::Wall, position);
        wall.SetLayer(Layers::Wall);
        wall.Add<BoxCollider>().SetSize({4, 3, 0.4f});
        wall.Add<TowerEntity>();
        return wall;
    }
};

TEST_F(TargetingTest, CandidatesAreTriedNearestFirstAndInTheirOrderOnATie) {
    NearestFirst search(kZero);
    int number = 0;
    // By distance the names run 4, 1, 3, 0, 5, 2. The pairs at 2 and at 3 keep the order in which
    // they were added, and the search ends at 5, so 2 is not tried.
    for (const float x : {3.0f, -2.0f, 5.0f, 2.0f, 1.0f, -3.0f}) {
        Object& object = Object::Create(std::to_string(number++));
        object.SetPosition({x, 0, 0});
        search.Add(object);
    }
    std::string tried;
    const Ref<Object> found = search.Find([&](Object& object) {
        tried += object.Name();
        return object.Name() == "5";
    });
    EXPECT_EQ(tried, "41305");
    EXPECT_EQ(found->Name(), "5");
}

TEST_F(TargetingTest, TakesTheNearestUnlessItsOrderIsStrict) {
    // This one is only 1.1 from the first zombie but stands at z = 3.9, short of the battle line
    // at 4, so it is no candidate.
    Tagged(Tags::Player, {0, 0, 3.9f});
    const Ref soldier = Tagged(Tags::Player, {4, 0, 5});
    const Ref tower = Tagged(Tags::Tower, {0, 0, -5});
    const EnemyAI& free = GiveBrain(Dummy({0, 0, 5}), {Tower, Player});
    EnemyAI& strict = GiveBrain(Dummy({1, 0, 5}), {Tower, Player});
    // Both brains list towers first. The free one still takes the soldier 4 away over the tower 10
    // away, while the strict one lets the order of its list decide.
    strict.useStrictPriorityOrder = true;
    Step();
    EXPECT_EQ(free.CurrentTarget(), soldier) << "the nearer soldier is behind the battle line";
    EXPECT_EQ(strict.CurrentTarget(), tower);
}

TEST_F(TargetingTest, WalksRoundToWhatNoWallHidesAndIgnoresWhatIsTooFar) {
    // This base is 5 from the walker but hidden by the wall, so the open one, 9 away, wins.
    Tagged(Tags::Base, {0, 0, 5});
    WallAt({0, 0, 7});
    const Ref open = Tagged(Tags::Base, {9, 0, 10});
    const EnemyAI& walker = GiveBrain(Dummy({0, 0, 10}), {Base});
    // It is more than 33 from either base, which is too far for both, so it ends up with no target
    // at all.
    const EnemyAI& straggler = GiveBrain(Dummy({-15, 0, 35}), {Base});
    Step();
    EXPECT_EQ(walker.CurrentTarget(), open);
    EXPECT_FALSE(straggler.CurrentTarget());
}

TEST_F(TargetingTest, BreaksThroughAWallThatHidesEverythingWhileAFlyerPassesOver) {
    const TowerEntity& base = Structure(Tags::Base, kZero);
    const Ref wall = WallAt({0, 0, 5});
    const EnemyAI& walker = GiveBrain(Dummy({0, 0, 10}, {.hp = 1, .damage = {50, 50}, .attackCooldown = 1}), {Base});
    auto& bat = Dummy({0, 0, 11});
    const EnemyAI& flyer = GiveBrain(bat, {Base}, EnemyMoveType::Flying);
    // One step is enough to choose: the walker has to turn on the wall, the flyer aims straight at
    // the base.
    Step();
    EXPECT_EQ(walker.CurrentTarget(), wall);
    EXPECT_TRUE(flyer.CurrentTarget()->HasTag(Tags::Base));
    Wait(1);
    // The bat covers 5 units in the second, from 11 to 6, so it is on its way and not held up by
    // the wall.
    EXPECT_NEAR(bat.Owner().Position().z, 6, 0.2f);

    // With the bat dead, the later damage to the base can only be the walker's: one blow of 50
    // once the wall is gone.
    Hit(bat, 100);
    EXPECT_TRUE(WaitUntil([&] { return !wall; }));
    EXPECT_TRUE(WaitUntil([&] { return base.CurrentHealth() == 50; }));
}

TEST_F(TargetingTest, FallsBackOnTheFirstTowerWhateverStandsBetween) {
    const Ref tower = Tagged(Tags::Tower, kZero);
    WallAt({0, 0, 5});
    // The brain lists bases only and there is none, so it falls back on a tower that is neither on
    // its list nor in sight.
    const EnemyAI& brain = GiveBrain(Dummy({0, 0, 10}), {Base});
    Step();
    EXPECT_EQ(brain.CurrentTarget(), tower);
}

// The wall is sought towards the first candidate of the search, not towards the nearest: here the nearer base stands
// behind another wall.
TEST_F(TargetingTest, BreaksThroughTheWallTowardsTheFirstCandidateThatIsNeitherHeldNorOverlooked) {
    enum class First { Free, Held, Overlooked };
    for (const First first : {First::Free, First::Held, First::Overlooked}) {
        // Listed first by kind, but short of the battle line, so it must not count as the first
        // candidate.
        Object& skipped = Tagged(Tags::Player, {0, 0, 3.9f});
        const Ref farther = Tagged(Tags::Base, {-6, 0, 0});
        Tagged(Tags::Base, {3, 0, 2});
        // Each wall stands on the straight line from the zombie at z = 10 to one base: halfway to
        // (-6, 0, 0) lies (-3, 0, 5), and halfway to (3, 0, 2) lies (1.5, 0, 6).
        const Ref towardsFarther = WallAt({-3, 0, 5});
        const Ref towardsNearer = WallAt({1.5f, 0, 6});
        Object& holder = Tagged(Tags::Enemy, {-6, 0, 1});
        // The holder is one unit from the farther base, close enough for its claim to block the
        // zombie.
        if (first == First::Held) TargetReservationManager::Instance()->TryReserveTarget(holder, farther);
        // As a player at z = 0 it falls behind the battle line and is passed over like the first
        // one.
        if (first == First::Overlooked) farther->SetTag(Tags::Player);

        const EnemyAI& brain = GiveBrain(Dummy({0, 0, 10}), {Player, Base});
        Step();
        EXPECT_EQ(brain.CurrentTarget(), first == First::Free ? towardsFarther : towardsNearer);
        EXPECT_TRUE(brain.IsTargetingWall());

        for (Object* object : {&skipped, farther.Pointer(), towardsFarther.Pointer(), towardsNearer.Pointer(), &holder,
                               &brain.Owner()}) {
            object->Destroy();
        }
        // The nearer base was kept in no variable, so it is found by its tag. Anything left
        // standing would change the choice in the next round.
        for (const Ref<Object>& base : FindAllWithTag(Tags::Base)) base->Destroy();
        Step();
    }
}

// On a lattice many soldiers stand at one distance from a zombie, and the first of them in the search wins. There are
// enough of them for the zombies to look square by square.
TEST_F(TargetingTest, ChoosesAmongSoldiersOnATieAsTheWalkThroughThemAllWould) {
    List<Ref<Object>> soldiers;
    for (int i = 0; i < FieldGrid::kWorthwhileCount + 50; ++i)
        soldiers.Add(Tagged(Tags::Player, {(i * 7 % 21) - 10.0f, 0, 2.0f + i * 3 % 7}));
    for (int i = 0; i < 12; ++i) {
        // Flyers need no paths, and they choose before their first move.
        const Vec3 start{i - 6.0f, 0, 10.0f + i % 3};
        const EnemyAI& flyer = GiveBrain(Dummy(start), {Player, Tower}, EnemyMoveType::Flying);
        Step();
        Ref<Object> kept;
        // The plain walk that serves as the yardstick: soldiers short of z = 4 are left out, and
        // the strict comparison keeps the earlier one on a tie.
        for (const Ref<Object>& soldier : soldiers) {
            const bool isNearer = !kept || Distance(start, soldier->Position()) < Distance(start, kept->Position());
            if (soldier->Position().z >= 4 && isNearer) kept = soldier;
        }
        EXPECT_EQ(flyer.CurrentTarget(), kept);
        // Gone, it holds nothing.
        flyer.Owner().Destroy();
        Step();
    }
}

TEST_F(TargetingTest, BlowsHurtEveryKindOfTargetButTheAvatar) {
    const TowerEntity& tower = Structure(Tags::Tower, {-10, 0, 5});
    const TowerEntity& house = Structure(Tags::HouseResource, {-5, 0, 5});
    const TowerEntity& base = Structure(Tags::Base, {0, 0, 5});
    auto& soldier = Dummy({5, 0, 5});
    // A dummy tagged as a player stands for a soldier. The avatar carries the same tag but has the
    // hero's component, and that is what spares it.
    soldier.Owner().SetTag(Tags::Player);
    const auto& avatar = Tagged(Tags::Player, {10, 0, 5}).Add<PlayerHeroEntity>();
    // Each attacker starts one unit from its own target, so 0.8 seconds is enough for one blow of
    // 10.
    for (float x = -10; x <= 10; x += 5) GiveBrain(Dummy({x, 0, 6}), {Player, Tower, HouseResource, Base});

    Wait(0.8f);
    EXPECT_EQ(tower.CurrentHealth(), 90);
    EXPECT_EQ(house.CurrentHealth(), 90);
    EXPECT_EQ(base.CurrentHealth(), 90);
    EXPECT_EQ(soldier.CurrentHealth(), 90);
    EXPECT_EQ(avatar.CurrentHealth(), 100);
}

TEST_F(TargetingTest, AHeldTargetIsFreedByItsHoldersDeathOrRemoval) {
    const Ref near = Tagged(Tags::Base, kZero);
    const Ref far = Tagged(Tags::Base, {15, 0, 0});
    for (const bool dies : {true, false}) {
        auto& holder = Dummy({0, 0, 1});
        GiveBrain(holder, {Base});
        EnemyAI& second = GiveBrain(Dummy({0, 0, 4}), {Base});
        // Kept at its place, 4 from the near base, it cannot walk off to the far one, and its
        // second choice depends on the claim alone.
        second.Owner().Get<NavAgent>()->speed = 0;
        Step();
        EXPECT_EQ(second.CurrentTarget(), far);

        // The first round ends the claim by death, the second by switching the holder off while it
        // is still alive.
        dies ? Hit(holder, 100) : holder.Owner().SetActive(false);
        Wait(0.65f);
        EXPECT_EQ(second.CurrentTarget(), near);
    }
}

TEST_F(TargetingTest, APauseFreezesAZombieAndItWalksOnAtItsOldSpeed) {
    Tagged(Tags::Base, kZero);
    Object& zombie = GiveBrain(Dummy({0, 0, 15}), {Base}).Owner();
    Wait(1);
    const Vec3 velocity = zombie.Get<NavAgent>()->Velocity();
    const Vec3 position = zombie.Position();
    ASSERT_LT(velocity.z, -3);

    game->PauseGame();
    Wait(1);
    // A second pause on top of the first must not lose the velocity to be restored, and a single
    // resume has to end both.
    game->PauseGame();
    EXPECT_EQ(zombie.Position(), position);
    game->ResumeGame();
    EXPECT_EQ(zombie.Get<NavAgent>()->Velocity(), velocity);
}

// A target, and two attackers that stand 10 and 2 units from it.
class ClaimTest : public TargetingTest {
protected:
    ClaimTest() { Step(); }

    TargetReservationManager& claims = *TargetReservationManager::Instance();
    Object& target = Object::Create("Target");
    Object& first = Tagged(Tags::Enemy, {0, 0, 10});
    Object& second = Tagged(Tags::Enemy, {0, 0, 2});
};

TEST_F(ClaimTest, AClaimBlocksOnlyFromCloseByAndLapsesAfterThreeSeconds) {
    EXPECT_TRUE(claims.TryReserveTarget(first, target));
    // The first claim is held from 10 units away, too far to block, so the second attacker gets
    // one as well. From 2 units its own claim does block, and the first is refused.
    EXPECT_TRUE(claims.TryReserveTarget(second, target));
    EXPECT_FALSE(claims.TryReserveTarget(first, target));
    // A holder is not blocked by its own claim.
    EXPECT_FALSE(claims.IsTargetReserved(target, second));
    claims.RemoveAttackerReservation(first);
    // The target is still listed, because the second attacker's claim remains.
    EXPECT_EQ(claims.GetReservedTargets(), (List<Ref<Object>>{target}));

    Wait(2);
    EXPECT_TRUE(claims.TryReserveTarget(second, target));
    // Only the two new claims were logged, neither the refusal nor the renewal.
    EXPECT_EQ(log.Count("reserved Target"), 2);
    // The renewal started the three seconds again, five after the first claim. The claim still
    // holds at exactly three and lapses with the next step.
    Wait(3);
    EXPECT_TRUE(claims.IsTargetReserved(target));
    Step();
    EXPECT_FALSE(claims.IsTargetReserved(target));

    claims.TryReserveTarget(second, target);
    EXPECT_TRUE(claims.IsTargetReserved(target.CreationOrder(), target.Position(), first));
    second.Destroy();
    Step();
    EXPECT_FALSE(claims.IsTargetReserved(target, first)) << "a holder that is gone blocks nobody";
    EXPECT_FALSE(claims.IsTargetReserved(target.CreationOrder(), target.Position(), first));
    EXPECT_TRUE(claims.TryReserveTarget(first, target));
}

// A claim counts only while its holder aims at it, and a holder may go on to another target without letting go.
TEST_F(ClaimTest, AHolderThatAimsElsewhereNoLongerBlocks) {
    Object& left = target;
    Object& next = Object::Create("Next");
    Object& holder = second;
    Object& other = first;
    // Moved to one unit from the target, it is near enough for its own claim to block in the last
    // move.
    other.SetPosition({0, 0, 1});

    struct Move {
        Object* attacker;  // null: only lets go of what the holder aims at
        Object* target;
        Object* blocked;  // then blocked for the other one, or null when neither is
        const char* why;
    };
    const Move moves[] = {
        {&holder, &left, &left, "a fresh claim blocks"},
        {&holder, &next, &next, "going on to another target leaves the old claim unaimed"},
        {&holder, &left, &next, "renewing the old claim does not aim at it again"},
        {nullptr, nullptr, nullptr, "letting go of the aimed claim leaves the old one, unaimed"},
        {&holder, &left, nullptr, "and renewing that one still aims at nothing"},
        {&other, &left, &left, "so another takes it"},
    };
    for (const Move& move : moves) {
        if (move.attacker) {
            EXPECT_TRUE(claims.TryReserveTarget(*move.attacker, *move.target)) << move.why;
        } else {
            claims.RemoveAttackerReservation(holder);
        }
        for (Object* asked : {&left, &next}) {
            // Asked by the target's order and place, the claims answer alike.
            const auto blocks = [&](Object& asker) {
                const bool byRef = claims.IsTargetReserved(*asked, asker);
                EXPECT_EQ(claims.IsTargetReserved(asked->CreationOrder(), asked->Position(), asker), byRef);
                return byRef;
            };
            // A holder does not block itself, so both attackers are asked, and the target counts
            // as blocked if either is turned away.
            const bool blocked = blocks(holder) || blocks(other);
            EXPECT_EQ(blocked, asked == move.blocked) << move.why << ", " << asked->Name();
        }
    }
    // The claim on the other target was let go in the fourth move. This one is held by both
    // attackers but listed once.
    EXPECT_EQ(claims.GetReservedTargets(), (List<Ref<Object>>{left}));
}

class DetectorTest : public ArenaTest {
protected:
    using Enemies = Corvex::Combat::EnemyDetector::Enemies;

    // Keeps each report in order, with null standing for no closest enemy, so a test can compare
    // the whole sequence and would notice a repeated one.
    struct Watcher : Component, Corvex::Combat::IEnemyDetector {
        void OnCloseEnemyChanged(Ref<BaseEnemyBehavior> enemy) override { reports.push_back(enemy.Pointer()); }
        std::vector<const BaseEnemyBehavior*> reports;
    };

    DetectorTest() {
        post.Add<SphereCollider>().SetTrigger();
        detector.Initialise(watcher);
        detector.SetRadius(5);
    }

    // The post is created first because the two components below are added to it, and the
    // constructor then joins them.
    Object& post = Object::Create("Post");
    Watcher& watcher = post.Add<Watcher>();
    Corvex::Combat::EnemyDetector& detector = post.Add<Corvex::Combat::EnemyDetector>();
};

TEST_F(DetectorTest, ReportsEachChangeOfTheClosestOnce) {
    auto& near = Dummy({2, 0, 0});
    auto& far = Dummy({4, 0, 0});
    Wait(1.1f);
    // At 9 it is beyond the radius of 5, so the far one at 4 becomes the closest.
    near.Owner().SetPosition({9, 0, 0});
    Wait(0.1f);
    Hit(far, 100);
    // Asking for three when one is listed returns just that one.
    EXPECT_EQ(detector.GetRandomTargets(3), Enemies{far}) << "the dead stay listed until the next tick";
    EXPECT_TRUE(detector.GetRandomTargets(0).empty());
    Wait(3);
    EXPECT_EQ(watcher.reports, (std::vector<const BaseEnemyBehavior*>{&near, &far, nullptr}));
}

TEST_F(DetectorTest, TakesEnemiesUpToItsRadiusAndTheLaterOnATie) {
    auto& first = Dummy({5, 0, 0});
    auto& second = Dummy({-5, 0, 0});
    // An enemy at exactly 5 is taken and one at 5.01 is not. The first is offered twice but is
    // listed once, and offering it again does not win back the tie.
    for (auto* enemy : {&first, &second, &first, &Dummy({5.01f, 0, 0})}) detector.TryAddClosestEnemy(enemy);
    EXPECT_EQ(detector.DetectedEnemies(), (Enemies{first, second}));

    // Reloading forgets the closest without a report, which is why the second enemy is reported
    // twice in a row below. Clearing the list does report null.
    detector.Reload();
    detector.TryAddClosestEnemy(second);
    detector.ClearZombiesList();
    EXPECT_EQ(watcher.reports, (std::vector<const BaseEnemyBehavior*>{&first, &second, &second, nullptr}));
}

// Within one frame a newcomer or a leaver is weighed against the closest alone, unless a listed enemy has moved or died
// since the list was last looked through: the choice must stay that of the whole walk.
TEST_F(DetectorTest, ChoosesWithinAFrameAsTheWholeWalkWould) {
    auto& a = Dummy({3, 0, 0});
    auto& b = Dummy({0, 0, 3});
    auto& c = Dummy({1, 0, 0});
    auto& d = Dummy({4, 0, 0});
    // No frame is stepped between these actions, so each must give the right closest at once,
    // without waiting for a tick.
    const auto steps = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"the first", [&] { detector.TryAddClosestEnemy(a); }},
        {"a tie, which the later wins", [&] { detector.TryAddClosestEnemy(b); }},
        {"a listed one has moved nearer than the newcomer",
         [&] {
             a.Owner().SetPosition({0.5f, 0, 0});
             detector.TryAddClosestEnemy(c);
         }},
        {"the closest has died, and a newcomer further out comes",
         [&] {
             Hit(a, 100);
             detector.TryAddClosestEnemy(d);
         }},
        {"another than the closest leaves", [&] { detector.OnEnemyDied(b); }},
        {"the closest leaves", [&] { detector.OnEnemyDied(c); }},
    });
    // The distances explain the row: a and b tie at 3, a moves in to 0.5, c at 1 takes over when a
    // dies, b at 3 leaves without effect, and d at 4 is left when c goes.
    const std::vector<const BaseEnemyBehavior*> expected{&a, &b, &a, &c, &c, &d};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step].second();
        EXPECT_EQ(detector.ClosestEnemy().Pointer(), expected[step]) << steps[step].first;
    }
    EXPECT_EQ(detector.DetectedEnemies(), Enemies{d});
}

// A survey from before a destruction in the same frame must not stand: the destroyed one is dropped, and a newcomer
// further out than it was becomes the closest.
TEST_F(DetectorTest, ForgetsAnEnemyDestroyedEarlierInTheFrame) {
    auto& near = Dummy({1, 0, 0});
    auto& far = Dummy({4, 0, 0});
    detector.TryAddClosestEnemy(near);
    near.Owner().Destroy();
    // Carries out the destruction now, without a step, so that the next call still falls in the
    // same frame.
    World::Get().FlushDestroyed();
    detector.TryAddClosestEnemy(far);
    EXPECT_EQ(detector.ClosestEnemy().Pointer(), &far);
    EXPECT_EQ(detector.DetectedEnemies(), Enemies{far});
}

}  // namespace
