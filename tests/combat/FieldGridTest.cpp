#include <random>

#include "combat/FieldGrid.h"
#include "combat/NearestFirst.h"
#include "engine/scene/Find.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The search over squares must choose what a walk through the whole list chooses: the first candidate that passes and
// that no later one is strictly nearer than, by the distance as it is compared.
class FieldGridTest : public EngineTest {
protected:
    static constexpr const char* kTag = "Player";

    template <class Test>
    static Ref<Object> PlainRule(const List<Ref<Object>>& list, Vec3 origin, Test passes) {
        Ref<Object> kept;
        float nearest = 0;
        for (const Ref<Object>& object : list) {
            if (!object || !passes(*object)) continue;
            const float distance = Distance(origin, object->Position());
            if (!kept || distance < nearest) {
                kept = object;
                nearest = distance;
            }
        }
        return kept;
    }

    // Corners of a half-unit lattice, so that many stand at one distance, and a few far off the squares.
    Vec3 RandomPlace() {
        if (std::uniform_int_distribution(0, 40)(random) == 0) return {Coordinate() * 30, 0, Coordinate() * 30};
        return {Coordinate(), std::uniform_int_distribution(0, 3)(random) * 0.5f, Coordinate()};
    }
    float Coordinate() { return std::uniform_int_distribution(-24, 24)(random) * 0.5f; }

    std::mt19937 random{15};
};

TEST_F(FieldGridTest, ChoosesWhatTheWalkThroughTheWholeListChoosesTiesIncluded) {
    List<Ref<Object>> list;
    for (int i = 0; i < 300; ++i) {
        list.Add(Object::Create("Unit"));
        list.back()->SetTag(kTag);
        list.back()->SetPosition(RandomPlace());
    }
    FieldGrid byList;
    FieldGrid byTag;
    for (int round = 0; round < 40; ++round) {
        // Some move, some leave and come back, within the frame and across frames.
        for (int moves = 0; moves < 20; ++moves) {
            Object& unit = *list[std::uniform_int_distribution(0, list.Count() - 1)(random)];
            if (moves % 7 == 0) {
                unit.SetActive(!unit.IsActive());
            } else {
                unit.SetPosition(RandomPlace());
            }
        }
        if (round % 3 == 0) Step();
        List<Ref<Object>> active;
        for (const Ref<Object>& unit : list) active.Add(unit->IsActive() ? unit : nullptr);
        const List<Ref<Object>> tagged = FindAllWithTag(kTag);

        for (int search = 0; search < 25; ++search) {
            const Vec3 origin = search == 0 ? Vec3(200, 0, 0) : RandomPlace() + Vec3(0.25f * (search % 2), 0, 0);
            const std::uint64_t parity = search % 3;
            const auto passes = [parity](const Object& unit) { return unit.CreationOrder() % 3 != parity; };

            byList.FollowList(active, round + 1);
            NearestFirst overList(origin);
            overList.AddAll(byList);
            EXPECT_EQ(overList.Find(passes), PlainRule(active, origin, passes)) << "round " << round;

            byTag.FollowTag(kTag);
            NearestFirst overTag(origin);
            overTag.AddAll(byTag);
            EXPECT_EQ(overTag.Find(passes), PlainRule(tagged, origin, passes)) << "round " << round;

            // A test told of the place and order that the grid holds sees the candidate's own.
            const auto seesItsOwn = [&](const NearestFirst::Sighting& unit) {
                EXPECT_EQ(unit.position, unit.object.Position());
                EXPECT_EQ(unit.creationOrder, unit.object.CreationOrder());
                return passes(unit.object);
            };
            NearestFirst sighted(origin);
            sighted.AddAll(byList);
            EXPECT_EQ(sighted.Find(seesItsOwn, [](const NearestFirst::Sighting&, int) {}),
                      PlainRule(active, origin, passes))
                << "round " << round;
        }
    }
}

// Units have no parent, and their places are read without their matrices, which stay stale.
TEST_F(FieldGridTest, AMoveLaterInTheFrameIsSeenThoughTheListStaysTheSame) {
    List<Ref<Object>> list{Object::Create("Near"), Object::Create("Far")};
    list[0]->SetPosition({1, 0, 0});
    list[1]->SetPosition({5, 0, 0});
    FieldGrid grid;
    const auto nearest = [&] {
        grid.FollowList(list, 1);
        NearestFirst search(kZero);
        search.AddAll(grid);
        return search.Nearest();
    };
    EXPECT_EQ(nearest(), list[0]);
    list[0]->SetPosition({9, 0, 0});
    EXPECT_EQ(nearest(), list[1]);
    list[1]->SetPosition({12, 0, 0});
    list[1]->SetPosition({11, 0, 0});
    EXPECT_EQ(nearest(), list[0]);
}

// Two candidates whose squares differ but whose distances round to one number are a tie, which the first one wins.
TEST_F(FieldGridTest, ADistanceThatRoundsAlikeIsATieWhateverItsSquare) {
    const Vec3 second{3, 4, 0};
    Vec3 first{5, 0, 0};
    while (SqrLength(first) == SqrLength(second) || Length(first) != Length(second)) first.z += 1e-4f;
    ASSERT_GT(SqrLength(first), SqrLength(second));

    List<Ref<Object>> list{Object::Create("First"), Object::Create("Second"), Object::Create("Far")};
    list[0]->SetPosition(first);
    list[1]->SetPosition(second);
    list[2]->SetPosition({0, 0, 9});
    for (const bool withGrid : {false, true}) {
        FieldGrid grid;
        NearestFirst search(kZero);
        if (withGrid) {
            grid.FollowList(list, 1);
            search.AddAll(grid);
        } else {
            for (const Ref<Object>& object : list) search.Add(*object);
        }
        EXPECT_EQ(search.Nearest(), list[0]) << "with the grid: " << withGrid;
    }
}

}  // namespace
