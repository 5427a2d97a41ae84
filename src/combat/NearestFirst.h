#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "combat/FieldGrid.h"
#include "engine/core/Static.h"
#include "engine/scene/Object.h"

// Finds the nearest of many objects that passes a costly test, without testing those behind it. Distances are the
// straight ones, compared as they are, and of two at the same distance the one added first wins: the same choice as a
// walk through them all that keeps only one strictly nearer. The members of a grid count as added at that point in
// their list's order, and only those round the origin are looked at. Searches borrow their buffers, so a horde's
// choices allocate nothing.
//
//     NearestFirst search(Owner().Position());
//     for (const auto& enemy : enemies) search.Add(*enemy);
//     return search.Find([this](Object& enemy) { return !IsHeldByAnother(enemy); });
class NearestFirst {
public:
    // A candidate as the search found it. Where it stands and its creation order are read from the grid for a member
    // of one, so that a test which needs only these does not read the object itself from memory.
    struct Sighting {
        engine::Object& object;
        engine::Vec3 position;
        std::uint64_t creationOrder;
    };

    explicit NearestFirst(engine::Vec3 from)
        : origin(from), candidates(std::move(*spare)), waiting(std::move(*spareWaiting)) {
        candidates.clear();
        waiting.clear();
    }
    ~NearestFirst() {
        *spare = std::move(candidates);
        *spareWaiting = std::move(waiting);
    }
    NearestFirst(const NearestFirst&) = delete;
    NearestFirst& operator=(const NearestFirst&) = delete;

    void Add(engine::Object& object) { Add(object, ++added); }

    // Only one grid at a time. It must stay as it is until the search is over.
    void AddAll(const FieldGrid& members) {
        grid = &members;
        gridStart = added + 1;
        added += members.Span();
    }

    // Null when nothing was added.
    engine::Ref<engine::Object> Nearest() {
        return Find([](engine::Object&) { return true; });
    }

    // Null when none passes. The test is given the `Object&` or the `Sighting`.
    template <class Test>
    engine::Ref<engine::Object> Find(Test passes) {
        return Find(passes, [](const Sighting& coming, int testsAway) {
            if (testsAway > 1) coming.object.Prefetch();
        });
    }

    // The same, with `ahead(sighting, testsAway)` told of a member of the grid that will be tested next (1) or may be
    // tested after that (2), so that it can send for what the test will read while this one is tested. Other
    // candidates that may come after the next are sent for whole.
    template <class Test, class Ahead>
    engine::Ref<engine::Object> Find(Test passes, Ahead ahead) {
        // Everything not gathered yet stands at least this far away.
        float reach = grid ? GatherRing() : FieldGrid::kNowhere;
        // The candidates that nothing still to be gathered could come before are kept as a heap with the nearest on
        // top, and taken off one by one; the others wait beside it until a further ring lets them in. One of the
        // nearest few mostly passes, so few are taken off, and most of the gathered never enter the heap.
        LetIn(reach);
        std::make_heap(candidates.begin(), candidates.end(), IsLater);
        for (;;) {
            if (!candidates.empty()) {
                std::pop_heap(candidates.begin(), candidates.end(), IsLater);
                const Candidate next = candidates.back();
                candidates.pop_back();
                // Most tests read from memory, so what the next few will need is sent for meanwhile. The top of the
                // heap comes next, and one of its two children after that.
                for (std::size_t at = 0; at <= 2 && at < candidates.size(); ++at) {
                    const int testsAway = at == 0 ? 1 : 2;
                    if (IsInGrid(candidates[at])) {
                        ahead(Sight(candidates[at]), testsAway);
                    } else if (testsAway > 1) {
                        candidates[at].object->Prefetch();
                    }
                }
                if constexpr (std::is_invocable_r_v<bool, Test&, const Sighting&>) {
                    if (passes(Sight(next))) return *next.object;
                } else {
                    if (passes(*next.object)) return *next.object;
                }
            } else if (reach == FieldGrid::kNowhere) {
                return nullptr;
            } else {
                reach = GatherRing();
                LetIn(reach);
                std::make_heap(candidates.begin(), candidates.end(), IsLater);
            }
        }
    }

private:
    // Far more than a distance's rounding, or a place's in a square.
    static constexpr float kRoundingSlack = 1e-3f;
    static constexpr float kRoundingShare = 1e-5f;

    struct Candidate {
        float distance;
        std::int64_t order;
        engine::Object* object;

        bool operator<(const Candidate& other) const {
            return distance == other.distance ? order < other.order : distance < other.distance;
        }
    };

    static bool IsLater(const Candidate& one, const Candidate& other) { return other < one; }

    bool IsInGrid(const Candidate& candidate) const {
        return grid && candidate.order >= gridStart && candidate.order < gridStart + grid->Span();
    }

    Sighting Sight(const Candidate& candidate) const {
        if (IsInGrid(candidate)) {
            const auto order = static_cast<int>(candidate.order - gridStart);
            return {*candidate.object, grid->PositionAt(order), grid->CreationOrderAt(order)};
        }
        return {*candidate.object, candidate.object->Position(), candidate.object->CreationOrder()};
    }

    void Add(engine::Object& object, std::int64_t order) { Add(object, order, object.Position()); }
    void Add(engine::Object& object, std::int64_t order, engine::Vec3 position) {
        waiting.push_back({engine::Distance(origin, position), order, &object});
    }

    // Moves into the heap's buffer, not yet in heap order, each waiting candidate that is nearer than anything beyond
    // `reach` could be, and keeps the others waiting. Only called with the heap empty.
    void LetIn(float reach) {
        const float sure = reach == FieldGrid::kNowhere ? reach : reach - (kRoundingSlack + kRoundingShare * reach);
        std::size_t kept = 0;
        for (const Candidate& candidate : waiting) {
            if (candidate.distance < sure) {
                candidates.push_back(candidate);
            } else {
                waiting[kept++] = candidate;
            }
        }
        waiting.resize(kept);
    }

    float GatherRing() {
        return grid->VisitRing(origin, ring++, [this](engine::Object& object, int order, engine::Vec3 position) {
            Add(object, gridStart + order, position);
        });
    }

    static inline engine::Static<std::vector<Candidate>> spare;
    static inline engine::Static<std::vector<Candidate>> spareWaiting;

    engine::Vec3 origin;
    std::int64_t added = 0;
    std::vector<Candidate> candidates;
    std::vector<Candidate> waiting;
    const FieldGrid* grid = nullptr;
    std::int64_t gridStart = 0;
    int ring = 0;
};
