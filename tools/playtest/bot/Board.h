#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The pipe board as the bot holds it in its head.
namespace playtest {

inline constexpr int kBoardSize = 4;
inline constexpr int kTileCount = kBoardSize * kBoardSize;

// In the order of a quarter turn each, starting up the screen.
enum class Side { North, East, South, West };

inline Side Turned(Side side, int quarters) {
    return static_cast<Side>((static_cast<int>(side) + quarters) % 4);
}

struct Piece {
    // The bot has no use for a piece with more than two openings.
    enum class Shape { House, Straight, Corner, Junction };

    Shape shape = Shape::Straight;
    int quarters = 0;
    // Which hero's house it is, or which kind of pipe.
    std::string kind;
    bool hasGate = false;
    int merges = 0;

    bool operator==(const Piece&) const = default;
    bool IsHouse() const { return shape == Shape::House; }
    bool MergesWith(const Piece& other) const;
    Side Door() const { return Turned(Side::North, quarters); }
    // Where a soldier who comes in at `entry` leaves; nothing when it is closed there.
    std::optional<Side> ExitFrom(Side entry) const;
};

// A multiplying gate out on the field.
struct FieldGate {
    float x = 0;
    int factor = 1;
};

// Tiles are numbered row by row; rows run from left to right, and columns up the screen.
struct Board {
    struct Tile {
        bool isStone = false;
        std::optional<Piece> piece;

        bool IsFree() const { return !isStone && !piece; }
    };

    std::vector<Tile> tiles = std::vector<Tile>(kTileCount);
    std::vector<FieldGate> gates;

    // Nothing past the board's edge.
    static std::optional<int> Neighbour(int tile, Side side);
    // "2_1", which the tile and its piece are named after.
    static std::string Address(int tile);
    std::optional<int> FindFreeTile() const;
    // The first tile, other than `except`, whose piece merges with this one.
    std::optional<int> FindTwin(const Piece& piece, int except = -1) const;
};

// A house and the pipes that its soldiers ride.
struct Line {
    std::vector<int> tiles;
    Side exit = Side::North;
};

// The lines that will produce soldiers: each has a pipe, and ends at an empty tile or at the edge.
std::vector<Line> SoundLines(const Board& board);
// Roughly how many plain soldiers reach the zombies each time the houses produce.
float Output(const Board& board, const Line& line);

}  // namespace playtest
