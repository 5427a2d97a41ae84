#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class dtObstacleAvoidanceQuery;
class dtProximityGrid;

namespace engine {

// How hard an agent tries to keep out of the others' way. With `None` it walks through them.
enum class Avoidance { None, Low, High };

// The agents on the mesh as they stand in one frame, and how each should bend its way around its neighbours.
class Crowd {
public:
    struct Member {
        Vec3 position{0};
        Vec3 velocity{0};
        Vec3 wanted{0};  // The velocity it would have alone.
        float radius = 0;
    };

    struct Advice {
        Vec3 swerve{0};   // To add to the wanted velocity.
        Vec3 overlap{0};  // The move that would free it from those it stands in.
    };

    Crowd();
    ~Crowd();

    void Clear();
    // Makes room for that many members, so that they may join without the crowd growing.
    void Reserve(int count);
    // Returns the member's index.
    int Add(const Member& member);
    Advice Advise(int index, Avoidance avoidance);

private:
    struct Neighbour {
        float distanceSquared;
        int index;

        auto operator<=>(const Neighbour&) const = default;
    };

    // Up to `found.size()` members in the squares that a square `reach` round `at` touches, row by row from the
    // south-west, each square's latest added first: the order of the library's own proximity grid.
    int GatherAround(Vec3 at, float reach, std::span<unsigned short> found);
    void ListBySquare();
    void FindNeighbours(int index);
    Vec3 Overlap(int index) const;
    Vec3 Swerve(const Member& member, Avoidance avoidance);

    std::vector<Member> members;
    std::vector<Neighbour> neighbours;
    // The members in the grid, square by square over the squares they span, each square's latest added first. Made at
    // the first advice after a member was added; a crowd spread too wide asks the grid instead.
    bool listedBySquare = false;
    bool listedDensely = false;
    int west = 0;
    int south = 0;
    int columns = 0;
    int rows = 0;
    std::vector<int> squareStarts;
    std::vector<unsigned short> bySquare;
    std::unique_ptr<dtProximityGrid> grid;
    std::unique_ptr<dtObstacleAvoidanceQuery> sampler;
};

}  // namespace engine
