#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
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
        const auto distanceBits = std::bit_cast<std::uint32_t>(engine::SqrLength(object.Position() - origin));
        Candidate& candidate = candidates.emplace_back();
        candidate.rank = std::uint64_t{distanceBits} << 32 | candidates.size();
        candidate.object = &object;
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
        // The squared distance above the order of adding. Floats that are not negative sort as their bits do.
        std::uint64_t rank;
        engine::Object* object;

        bool operator<(const Candidate& other) const { return rank < other.rank; }
    };

    static constexpr auto IsFarther = [](const Candidate& a, const Candidate& b) { return b < a; };

    static inline engine::Static<std::vector<Candidate>> spare;

    engine::Vec3 origin;
    std::vector<Candidate> candidates;
};
