#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Static.h"
#include "engine/scene/Object.h"

// Finds the nearest of many objects that passes a costly test, without testing those behind it. Of two at the same
// distance the one added first wins. Searches borrow one buffer, so a horde's choices allocate nothing.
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

    void Add(engine::Object& object) {
        Candidate& candidate = candidates.emplace_back();
        candidate.distanceSquared = engine::SqrLength(object.Position() - origin);
        candidate.order = ++added;
        candidate.object = &object;
    }

    // Null when nothing was added.
    engine::Ref<engine::Object> Nearest() {
        return Find([](engine::Object&) { return true; });
    }

    // Null when none passes.
    template <class Test>
    engine::Ref<engine::Object> Find(Test passes) {
        // One of the nearest few mostly does, so they are put in order a ring at a time.
        for (auto ring = candidates.begin(); ring != candidates.end();) {
            const float inner = std::min_element(ring, candidates.end())->distanceSquared;
            const float outer = inner + kRingWidth * (2 * std::sqrt(inner) + kRingWidth);
            const auto isInside = [outer](const Candidate& one) { return !(one.distanceSquared > outer); };
            const auto beyond = std::partition(ring, candidates.end(), isInside);
            std::sort(ring, beyond);
            for (; ring != beyond; ++ring) {
                if (passes(*ring->object)) return ring->object;
            }
        }
        return nullptr;
    }

private:
    static constexpr float kRingWidth = 1;

    struct Candidate {
        float distanceSquared;
        int order;
        engine::Object* object;

        bool operator<(const Candidate& other) const {
            return distanceSquared == other.distanceSquared ? order < other.order
                                                            : distanceSquared < other.distanceSquared;
        }
    };

    static inline engine::Static<std::vector<Candidate>> spare;

    engine::Vec3 origin;
    int added = 0;
    std::vector<Candidate> candidates;
};
