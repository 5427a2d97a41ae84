#pragma once

#include <algorithm>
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
        const float distance = engine::Distance(origin, object.Position());
        candidates.push_back({distance, static_cast<int>(candidates.size()), &object});
    }

    // Null when nothing was added.
    engine::Ref<engine::Object> Nearest() {
        return Find([](engine::Object&) { return true; });
    }

    // Null when none passes.
    template <class Test>
    engine::Ref<engine::Object> Find(Test passes) {
        if (candidates.empty()) return nullptr;
        // Mostly the nearest will do, and the rest need no ordering.
        std::iter_swap(std::min_element(candidates.begin(), candidates.end()), candidates.end() - 1);
        auto end = candidates.end() - 1;
        if (passes(*end->object)) return end->object;

        std::make_heap(candidates.begin(), end, IsFarther);
        while (end != candidates.begin()) {
            std::pop_heap(candidates.begin(), end--, IsFarther);
            if (passes(*end->object)) return end->object;
        }
        return nullptr;
    }

private:
    struct Candidate {
        float distance;
        int order;
        engine::Object* object;

        bool operator<(const Candidate& other) const {
            return distance < other.distance || (distance == other.distance && order < other.order);
        }
    };

    static constexpr auto IsFarther = [](const Candidate& a, const Candidate& b) { return b < a; };

    static inline engine::Static<std::vector<Candidate>> spare;

    engine::Vec3 origin;
    std::vector<Candidate> candidates;
};
