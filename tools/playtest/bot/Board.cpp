/*
 * Works out which houses on the board have a working line of pipes, and what each line is worth.
 * SoundLines has Trace walk from every house through Neighbour and ExitFrom, and Output scores a
 * line it returned. The searches go by tile number, so the lowest match wins.
 */
#include "playtest/bot/Board.h"

#include <fmt/format.h>

#include <algorithm>

namespace playtest {
namespace {

constexpr int kMostMerges = 5;
// A merged house works faster, and its soldiers are both hardier and stronger.
constexpr float kGainPerHouseMerge = 0.25f;
// Soldiers land up to this far to either side of a line's end.
constexpr float kLandingSpread = 1;
constexpr float kGateHalfWidth = 0.9f;

Side Opposite(Side side) {
    return Turned(side, 2);
}

std::optional<Line> Trace(const Board& board, int house) {
    Line line{.tiles = {house}, .exit = board.tiles[house].piece->Door()};
    // The walk cannot circle: a pipe joins just two sides, and a house lets nobody through.
    while (const std::optional<int> next = Board::Neighbour(line.tiles.back(), line.exit)) {
        const Board::Tile& tile = board.tiles[*next];
        if (tile.IsFree()) break;
        // A stone is not free and has no piece, so it spoils the line just as a closed side or
        // another house does.
        const std::optional<Side> exit = tile.piece ? tile.piece->ExitFrom(Opposite(line.exit)) : std::nullopt;
        if (!exit) return std::nullopt;
        line.tiles.push_back(*next);
        line.exit = *exit;
    }
    return line.tiles.size() > 1 ? std::optional(line) : std::nullopt;
}

float FieldGateFactor(const Board& board, const Line& line) {
    const float sideways = line.exit == Side::East ? 0.5f : line.exit == Side::West ? -0.5f : 0;
    // Rows are centred on 0: tile 13 lies in row 3, so x is 1.5, and leaving east makes it 2.
    const float x = static_cast<float>(line.tiles.back() / kBoardSize) - (kBoardSize - 1) / 2.0f + sideways;
    float factor = 1;
    for (const FieldGate& gate : board.gates) {
        const float overlap = std::min(x + kLandingSpread, gate.x + kGateHalfWidth) -
                              std::max(x - kLandingSpread, gate.x - kGateHalfWidth);
        // Each gate counts by the share of the landing strip it covers. With x at 2, a gate at 2
        // with factor 3 covers 1.8 of 2, which adds 2 * 0.9 = 1.8. The clamp keeps a gate out of
        // reach from subtracting.
        factor += static_cast<float>(gate.factor - 1) * std::max(overlap, 0.0f) / (2 * kLandingSpread);
    }
    return factor;
}

}  // namespace

bool Piece::MergesWith(const Piece& other) const {
    // Equality covers the quarter turns and the merge count too, so twins must lie the same way
    // and be equally far merged.
    return *this == other && (hasGate || IsHouse()) && merges < kMostMerges;
}

std::optional<Side> Piece::ExitFrom(Side entry) const {
    if (shape != Shape::Straight && shape != Shape::Corner) return std::nullopt;
    // Unturned, a straight joins south and north, a corner south and west. One quarter turn makes
    // that corner join west and north.
    const Side one = Turned(Side::South, quarters);
    const Side other = Turned(shape == Shape::Straight ? Side::North : Side::West, quarters);
    if (entry == one) return other;
    return entry == other ? std::optional(one) : std::nullopt;
}

std::optional<int> Board::Neighbour(int tile, Side side) {
    const int row = tile / kBoardSize + (side == Side::East) - (side == Side::West);
    const int column = tile % kBoardSize + (side == Side::North) - (side == Side::South);
    // Checked by row and column, because the bare number would wrap: north of tile 3 would come
    // out as tile 4, in the next row.
    const bool inside = std::min(row, column) >= 0 && std::max(row, column) < kBoardSize;
    return inside ? std::optional(row * kBoardSize + column) : std::nullopt;
}

std::string Board::Address(int tile) {
    return fmt::format("{}_{}", tile / kBoardSize, tile % kBoardSize);
}

std::optional<int> Board::FindFreeTile() const {
    const auto free = std::ranges::find_if(tiles, &Tile::IsFree);
    return free == tiles.end() ? std::nullopt : std::optional(static_cast<int>(free - tiles.begin()));
}

std::optional<int> Board::FindTwin(const Piece& piece, int except) const {
    for (int tile = 0; tile < kTileCount; ++tile) {
        if (tile != except && tiles[tile].piece && tiles[tile].piece->MergesWith(piece)) return tile;
    }
    return std::nullopt;
}

std::vector<Line> SoundLines(const Board& board) {
    std::vector<Line> lines;
    for (int tile = 0; tile < kTileCount; ++tile) {
        const std::optional<Piece>& piece = board.tiles[tile].piece;
        if (!piece || !piece->IsHouse()) continue;
        if (std::optional<Line> line = Trace(board, tile)) lines.push_back(std::move(*line));
    }
    return lines;
}

// The line must come from this same board, as its pieces are read unchecked. One gated pipe merged
// once makes 1 + 2 = 3 soldiers, and a house merged twice raises that by 1.5 to 4.5, before the
// field gates.
float Output(const Board& board, const Line& line) {
    int soldiers = 1;
    for (const int tile : line.tiles) {
        const Piece& piece = *board.tiles[tile].piece;
        if (piece.hasGate) soldiers += piece.merges + 1;
    }
    const float house = 1 + kGainPerHouseMerge * static_cast<float>(board.tiles[line.tiles.front()].piece->merges);
    return static_cast<float>(soldiers) * house * FieldGateFactor(board, line);
}

}  // namespace playtest
