#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// The members of a system in the order they joined, such as its enabled components. Joining and leaving take constant
// time and are safe during a walk. It owns nothing: a member must leave before it is destroyed.
template <class T>
class Roster {
public:
    void Add(T& member) {
        // Gaps also close before the list would have to grow for them, so that it grows with its members, and not
        // with how many came and went.
        if (members.size() > 2 * places.size() ||
            (members.size() == members.capacity() && Gaps() > members.size() / 4)) {
            CloseGaps();
        }
        if (!places.emplace(&member, members.size()).second) return;
        members.push_back(&member);
        ++version;
    }

    void Remove(const T& member) {
        const auto place = places.find(&member);
        if (place == places.end()) return;
        members[place->second] = nullptr;
        places.erase(place);
        ++version;
    }

    int Count() const { return static_cast<int>(places.size()); }
    // Makes room for that many members, so that they may join without the roster growing. The room grows by half as
    // much again at least, so that asking for one more each time stays cheap.
    void Reserve(int count) {
        const auto wanted = static_cast<std::size_t>(std::max(count, 0));
        if (wanted > members.capacity()) members.reserve(std::max(wanted, members.capacity() * 3 / 2));
        if (wanted > places.bucket_count() * places.max_load_factor()) {
            places.reserve(std::max(wanted, places.bucket_count() * 3 / 2));
        }
    }
    // One more that may join has been made: the roster keeps room for all that exist, so that switching them on, in a
    // fight with more at once than ever, never makes it grow. Returns how many exist.
    int Made() {
        Reserve(++made);
        return made;
    }
    // One that may join has been destroyed.
    void Unmade() { --made; }
    // Rises whenever a member joins or leaves.
    std::uint64_t Version() const { return version; }

    // The longest-standing member, or nullptr.
    T* First() const {
        for (T* member : members) {
            if (member) return member;
        }
        return nullptr;
    }

    // Visits those who were members when the walk began and still are when their turn comes.
    template <class Visit>
    void ForEach(Visit&& visit) {
        const Walk walk(walks);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            // Members lie all over the heap, and in a great battle most are not in the cache when their turn comes.
            if (i + kFetchAhead < count) __builtin_prefetch(members[i + kFetchAhead]);
            if (T* member = members[i]) visit(*member);
        }
    }

private:
    static constexpr std::size_t kFetchAhead = 4;

    struct Walk {
        explicit Walk(int& counter) : depth(++counter) {}
        ~Walk() { --depth; }
        int& depth;
    };

    std::size_t Gaps() const { return members.size() - places.size(); }

    void CloseGaps() {
        if (walks > 0) return;
        std::erase(members, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i) places[members[i]] = i;
    }

    std::vector<T*> members;
    std::unordered_map<const T*, std::size_t> places;
    int walks = 0;
    std::uint64_t version = 0;
    // Those made that may join, members or not.
    int made = 0;
};

}  // namespace engine
