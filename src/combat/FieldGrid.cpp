/*
 * Sorts the followed objects into squares by counting, so that those of one square lie side by
 * side in `entries`. Both follow methods rebuild everything unless frame, source and version are
 * unchanged, in which case `CatchUp` replays the moves logged since the last read. A replayed move
 * updates a place or makes the member a stray, while the box and the square offsets stay fixed
 * until the next rebuild.
 */
#include "combat/FieldGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"

using namespace engine;

void FieldGrid::FollowTag(std::string_view tag) {
    const std::uint64_t version = TagVersion(tag);
    if (frame == Time::Frame() && !followsList && version == followedVersion && tag == followedTag) {
        CatchUp();
        return;
    }
    followsList = false;
    followedTag = tag;
    followedVersion = version;
    Rebuild([&](auto add) { ForEachWithTag(tag, add); });
}

void FieldGrid::FollowList(const List<Ref<Object>>& list, std::uint64_t version) {
    // The list itself is not compared, so a changed list under an old version would keep its old
    // members for this frame.
    if (frame == Time::Frame() && followsList && version == followedListVersion) {
        CatchUp();
        return;
    }
    followsList = true;
    followedListVersion = version;
    Rebuild([&](auto add) {
        // The members lie all over the heap, so those a few places on are sent for while this one is read.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            if (i + kFetchAhead < count) {
                if (const Object* ahead = list[i + kFetchAhead].Pointer()) __builtin_prefetch(ahead);
            }
            if (Object* object = list[i].Pointer()) add(*object);
        }
    });
}

template <class ForEachMember>
void FieldGrid::Rebuild(ForEachMember forEachMember) {
    members.clear();
    strays.clear();
    hasLookup = false;
    span = 0;
    // An inverted box: the first member within the squares sets all four sides, and with none
    // `east < west` gives zero squares.
    west = south = kSide;
    east = north = -1;
    forEachMember([&](Object& object) {
        object.WatchPlace();
        const Vec3 position = object.Position();
        const int x = Column(position.x);
        const int z = Column(position.z);
        const bool inSquares = x >= 0 && x < kSide && z >= 0 && z < kSide;
        if (inSquares) {
            west = std::min(west, x);
            east = std::max(east, x);
            south = std::min(south, z);
            north = std::max(north, z);
        }
        // `square` is 0 only as a mark here, since numbering needs the finished box. `order`
        // equals the index in `members`, so `strays` can hold either.
        members.push_back({.object = &object,
                           .position = position,
                           .creationOrder = object.CreationOrder(),
                           .order = span++,
                           .square = inSquares ? 0 : kNoSquare,
                           .entry = -1});
    });
    // The members are counted into their squares, and then laid out square by square.
    const int squares = east < west ? 0 : (east - west + 1) * (north - south + 1);
    firstEntry.assign(squares + 1, 0);
    for (Member& member : members) {
        if (member.square == kNoSquare) {
            strays.push_back(member.order);
            continue;
        }
        member.square = SquareOf(member.position);
        ++firstEntry[member.square + 1];
    }
    // Running sums turn counts into starts: counts of 2, 0 and 3 become 0, 2, 2, 5, the last being
    // the end.
    for (int square = 0; square < squares; ++square) firstEntry[square + 1] += firstEntry[square];
    entries.resize(members.size() - strays.size());
    cursor.assign(firstEntry.begin(), firstEntry.end() - 1);
    for (Member& member : members) {
        if (member.square == kNoSquare) continue;
        member.entry = cursor[member.square]++;
        entries[member.entry] = {member.object, member.position, member.order};
    }
    frame = Time::Frame();
    // The places just read already include the moves logged so far.
    movesRead = Object::WatchedMoves().size();
}

void FieldGrid::CatchUp() {
    const std::vector<Object*>& moved = Object::WatchedMoves();
    for (; movesRead < moved.size(); ++movesRead) {
        const int index = FindMember(*moved[movesRead]);
        if (index < 0) continue;
        Member& member = members[index];
        member.position = moved[movesRead]->Position();
        if (member.entry < 0) continue;
        if (SquareOf(member.position) == member.square) {
            entries[member.entry].position = member.position;
            continue;
        }
        // One that leaves its square is visited with ring 0 from now on, which is never too soon.
        entries[member.entry].object = nullptr;
        // The emptied entry stays where it is, because removing it would shift the starts in
        // `firstEntry`.
        member.entry = -1;
        member.square = kNoSquare;
        strays.push_back(index);
    }
}

// Probes slot after slot in a table of a power of two slots, more than twice the members, so `&
// mask` wraps round and a probe always meets an empty slot. Its -1 is the answer for an object
// that is no member.
int FieldGrid::FindMember(const Object& object) {
    const auto slotOf = [this](const Object* key) {
        const auto mask = lookup.size() - 1;
        auto slot = (reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15u & mask;
        while (lookup[slot].first && lookup[slot].first != key) slot = (slot + 1) & mask;
        return slot;
    };
    if (!hasLookup) {
        lookup.assign(std::bit_ceil(2 * members.size() + 2), {nullptr, -1});
        // Of two listings of one object the first decides, and it keeps the lower place.
        for (int member = 0; member < std::ssize(members); ++member) {
            auto& entry = lookup[slotOf(members[member].object)];
            if (!entry.first) entry = {members[member].object, member};
        }
        hasLookup = true;
    }
    return lookup[slotOf(&object)].second;
}

int FieldGrid::Column(float coordinate) {
    constexpr float kFarthest = 1e6f;
    // `floor` puts -0.5 in column 63 and 0.5 in 64, where a plain cast would put both in 64.
    return static_cast<int>(std::clamp(std::floor(coordinate / kCellSize), -kFarthest, kFarthest)) + kSide / 2;
}

int FieldGrid::SquareOf(Vec3 position) const {
    const int x = Column(position.x);
    const int z = Column(position.z);
    if (x < west || x > east || z < south || z > north) return kNoSquare;
    // With columns 10 to 12 and `south` 5, column 11 in row 6 gives 1 * 3 + 1 = 4.
    return (z - south) * (east - west + 1) + (x - west);
}
