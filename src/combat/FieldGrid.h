#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/scene/Object.h"

// Where the members of a long list stand, by squares of the field, so that a search for the nearest of them looks round
// its own square first and stops as soon as nothing further out could be nearer. Each member keeps its place in the
// list, which decides between two at the same distance. Before each search it is told what it follows, and catches up
// with the list and with its members' moves: at the first search of a frame by reading every place, and later in the
// frame by reading only the places of those that moved.
class FieldGrid {
public:
    static constexpr float kCellSize = 1;
    static constexpr float kNowhere = std::numeric_limits<float>::infinity();
    // Through a shorter list a plain walk costs less than keeping the squares.
    static constexpr int kWorthwhileCount = 256;

    // The active objects with the tag, in the order of the tag's search.
    void FollowTag(std::string_view tag);
    // The listed objects in the list's order. Null entries are left out. Two lists that differ must come with different
    // versions, so that a search need not look the whole list through to see that it is the one it followed.
    void FollowList(const engine::List<engine::Ref<engine::Object>>& list, std::uint64_t version);

    // One more than the greatest place of a member in its list.
    int Span() const { return span; }

    // Where the member at that place in the list stands, and its creation order, as last read.
    engine::Vec3 PositionAt(int order) const { return members[order].position; }
    std::uint64_t CreationOrderAt(int order) const { return members[order].creationOrder; }

    // Visits each member of the ring of squares that lies `ring` squares round the square of `origin`, with its place
    // in the list and where it stands. Ring 0 is that square, and also holds whoever stands beyond the squares or has
    // left its square since the list was last read whole. Returns how near to `origin`, across the ground, a member of
    // a further ring could stand, or `kNowhere` when there are no further rings.
    template <class Visit>
    float VisitRing(engine::Vec3 origin, int ring, Visit visit) const;

private:
    // The squares cover 128 units a side round the middle of the field.
    static constexpr int kSide = 128;
    static constexpr std::size_t kFetchAhead = 4;
    // Not in a square of the box, as one beyond the squares, or one that has left its square since the rebuild.
    static constexpr int kNoSquare = -1;

    struct Member {
        engine::Object* object;
        // As last read. Every move is seen, so it is always the object's own.
        engine::Vec3 position;
        std::uint64_t creationOrder;
        int order;
        int square;  // in the box, or `kNoSquare`
        int entry;   // its place in `entries`, or -1 for one in `strays`
    };

    // What a search reads of a member, kept together square by square.
    struct Entry {
        engine::Object* object;  // null once the member has left the square
        engine::Vec3 position;
        int order;
    };

    template <class ForEachMember>
    void Rebuild(ForEachMember forEachMember);
    void CatchUp();
    int FindMember(const engine::Object& object);
    // The square in the box that holds the place, or `kNoSquare`.
    int SquareOf(engine::Vec3 position) const;

    static int Column(float coordinate);
    static float Edge(int column) { return static_cast<float>(column - kSide / 2) * kCellSize; }

    std::vector<Member> members;
    // The members of each square of the box lie together, row by row, and `firstEntry` tells where each square's begin.
    std::vector<Entry> entries;
    std::vector<int> firstEntry;
    std::vector<int> cursor;  // only while laying them out
    // Those beyond the squares, and those that have left their square since the rebuild. Ring 0 visits them.
    std::vector<int> strays;
    // The box of columns and rows that held the members' squares at the rebuild.
    int west = kSide;
    int east = -1;
    int south = kSide;
    int north = -1;
    // By address, to find who moved. Made only when needed.
    std::vector<std::pair<const engine::Object*, int>> lookup;
    bool hasLookup = false;
    int span = 0;

    int frame = -1;
    std::size_t movesRead = 0;
    std::string followedTag;
    std::uint64_t followedVersion = 0;
    std::uint64_t followedListVersion = 0;
    bool followsList = false;
};

template <class Visit>
float FieldGrid::VisitRing(engine::Vec3 origin, int ring, Visit visit) const {
    const int width = east - west + 1;
    // Squares next to each other in a row lie next to each other in `entries`.
    const auto visitRun = [&](int z, int left, int right) {
        const int row = (z - south) * width - west;
        for (int i = firstEntry[row + left], end = firstEntry[row + right + 1]; i < end; ++i) {
            const Entry& entry = entries[i];
            if (entry.object) visit(*entry.object, entry.order, entry.position);
        }
    };
    const int x0 = Column(origin.x);
    const int z0 = Column(origin.z);
    if (ring == 0) {
        for (const int index : strays) {
            const Member& member = members[index];
            visit(*member.object, member.order, member.position);
        }
    }
    const int left = std::max(x0 - ring, west);
    const int right = std::min(x0 + ring, east);
    for (const int z : {z0 - ring, z0 + ring}) {
        if (z >= south && z <= north && left <= right) visitRun(z, left, right);
        if (ring == 0) break;
    }
    const int bottom = std::max(z0 - ring + 1, south);
    const int top = std::min(z0 + ring - 1, north);
    for (const int x : {x0 - ring, x0 + ring}) {
        if (ring == 0 || x < west || x > east) continue;
        for (int z = bottom; z <= top; ++z) visitRun(z, x, x);
    }
    if (x0 - ring <= west && x0 + ring >= east && z0 - ring <= south && z0 + ring >= north) return kNowhere;
    return std::min({origin.x - Edge(x0 - ring), Edge(x0 + ring + 1) - origin.x, origin.z - Edge(z0 - ring),
                     Edge(z0 + ring + 1) - origin.z});
}
