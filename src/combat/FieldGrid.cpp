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
    if (frame == Time::Frame() && followsList && version == followedListVersion) {
        CatchUp();
        return;
    }
    followsList = true;
    followedListVersion = version;
    Rebuild([&](auto add) {
        for (const Ref<Object>& object : list) {
            if (object) add(*object);
        }
    });
}

template <class ForEachMember>
void FieldGrid::Rebuild(ForEachMember forEachMember) {
    for (const int cell : usedCells) cells[cell].clear();
    usedCells.clear();
    west = south = kSide;
    east = north = -1;
    members.clear();
    hasLookup = false;
    span = 0;
    forEachMember([&](Object& object) {
        object.WatchPlace();
        members.push_back(
            {.object = &object, .creationOrder = object.CreationOrder(), .order = span++, .cell = -1, .slot = -1});
        Place(static_cast<int>(members.size()) - 1, object.Position());
    });
    frame = Time::Frame();
    movesRead = Object::WatchedMoves().size();
}

void FieldGrid::CatchUp() {
    const std::vector<Object*>& moved = Object::WatchedMoves();
    for (; movesRead < moved.size(); ++movesRead) {
        const int member = FindMember(*moved[movesRead]);
        if (member < 0) continue;
        const Vec3 position = moved[movesRead]->Position();
        if (CellOf(position) == members[member].cell) {
            members[member].position = position;
            continue;
        }
        Unplace(member);
        Place(member, position);
    }
}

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

void FieldGrid::Place(int member, Vec3 position) {
    const int cell = CellOf(position);
    std::vector<int>& inCell = cells[cell];
    if (inCell.empty()) usedCells.push_back(cell);
    if (cell != kBeyond) {
        west = std::min(west, cell % kSide);
        east = std::max(east, cell % kSide);
        south = std::min(south, cell / kSide);
        north = std::max(north, cell / kSide);
    }
    members[member].position = position;
    members[member].cell = cell;
    members[member].slot = static_cast<int>(inCell.size());
    inCell.push_back(member);
}

void FieldGrid::Unplace(int member) {
    std::vector<int>& inCell = cells[members[member].cell];
    const int last = inCell.back();
    inCell[members[member].slot] = last;
    members[last].slot = members[member].slot;
    inCell.pop_back();
}

int FieldGrid::Column(float coordinate) {
    constexpr float kFarthest = 1e6f;
    return static_cast<int>(std::clamp(std::floor(coordinate / kCellSize), -kFarthest, kFarthest)) + kSide / 2;
}

int FieldGrid::CellOf(Vec3 position) {
    const int x = Column(position.x);
    const int z = Column(position.z);
    return x < 0 || x >= kSide || z < 0 || z >= kSide ? kBeyond : z * kSide + x;
}
