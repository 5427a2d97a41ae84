#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "combat/FieldGrid.h"
#include "engine/core/Static.h"
#include "engine/scene/Object.h"

// Finds the nearest of many objects that passes a costly test, without testing those behind it. Distances are the
// straight ones, compared as they are, and of two at the same distance the one added first wins: the same choice as a
// walk through them all that keeps only one strictly nearer. The members of a grid count as added at that point in
// their list's order, and only those round the origin are looked at. Searches borrow one buffer, so a horde's choices
// allocate nothing.
//
//     NearestFirst search(Owner().Position());
//     for (const auto& enemy : enemies) search.Add(*enemy);
//     return search.Find([this](Object& enemy) { return !IsHeldByAnother(enemy); });
class NearestFirst {
public:
    explicit NearestFirst(engine::Vec3 from) : origin(from), candidates(std::move(*spare)) { candidates.clear(); }
    ~NearestFirst() { *spare = std::move(candidates); }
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

    // Null when none passes.
    template <class Test>
    engine::Ref<engine::Object> Find(Test passes) {
        // Everything not gathered yet stands at least this far away.
        float reach = grid ? GatherRing() : FieldGrid::kNowhere;
        // The candidates are kept as a heap with the nearest on top, and one is taken off only while nothing still to
        // be gathered could come before it. One of the nearest few mostly passes, so few are taken off.
        std::make_heap(candidates.begin(), candidates.end(), IsLater);
        for (;;) {
            const float sure = reach == FieldGrid::kNowhere ? reach : reach - (kRoundingSlack + kRoundingShare * reach);
            if (!candidates.empty() && candidates.front().distance < sure) {
                std::pop_heap(candidates.begin(), candidates.end(), IsLater);
                engine::Object& next = *candidates.back().object;
                candidates.pop_back();
                // Most tests read the candidate from memory, so the two that may come next are sent for meanwhile.
                for (std::size_t child = 1; child <= 2 && child < candidates.size(); ++child) {
                    candidates[child].object->Prefetch();
                }
                if (passes(next)) return next;
            } else if (reach == FieldGrid::kNowhere) {
                return nullptr;
            } else {
                const auto gathered = candidates.size();
                reach = GatherRing();
                for (auto end = gathered + 1; end <= candidates.size(); ++end) {
                    std::push_heap(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(end), IsLater);
                }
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

    void Add(engine::Object& object, std::int64_t order) { Add(object, order, object.Position()); }
    void Add(engine::Object& object, std::int64_t order, engine::Vec3 position) {
        candidates.push_back({engine::Distance(origin, position), order, &object});
    }

    float GatherRing() {
        return grid->VisitRing(origin, ring++, [this](engine::Object& object, int order, engine::Vec3 position) {
            Add(object, gridStart + order, position);
        });
    }

    static inline engine::Static<std::vector<Candidate>> spare;

    engine::Vec3 origin;
    std::int64_t added = 0;
    std::vector<Candidate> candidates;
    const FieldGrid* grid = nullptr;
    std::int64_t gridStart = 0;
    int ring = 0;
};
