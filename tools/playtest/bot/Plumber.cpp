#include "playtest/bot/Plumber.h"

#include <fmt/format.h>

#include <algorithm>

#include "playtest/Driver.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

// By then a reroll costs more than a piece, and the gold is better kept for the next wave.
constexpr int kMostRerolls = 4;
// What a reroll must leave, or its offer could only be looked at.
constexpr int kGoldForAPiece = 10;
constexpr int kTilesToWorkWith = 3;
constexpr float kSettleSeconds = 0.2f;

std::string PieceOn(int tile) {
    return "Piece_" + Board::Address(tile);
}

}  // namespace

void Plumber::SpendGold() {
    BuyAndLay();
    for (int rerolls = 0; rerolls < kMostRerolls; ++rerolls) {
        if (sight::Gold() < sight::RerollPrice() + kGoldForAPiece) return;
        driver.Tap("Reroll");
        driver.Wait(kSettleSeconds);
        BuyAndLay();
    }
}

void Plumber::BuyAndLay() {
    MakeRoom();
    const LinePlanner::Plan plan = planner.Choose(sight::PipeBoard(), sight::ShopOffers(), sight::Gold());
    for (const auto& [stall, tile] : plan.purchases) Move(fmt::format("Shop{}Piece", stall), tile);
    Lay(plan.layout);
}

// Two plain gates do as much on one tile as they did on two.
void Plumber::MakeRoom() {
    const Board board = sight::PipeBoard();
    if (std::ranges::count_if(board.tiles, &Board::Tile::IsFree) >= kTilesToWorkWith) return;
    for (int tile = 0; tile < kTileCount; ++tile) {
        const std::optional<Piece>& piece = board.tiles[tile].piece;
        if (!piece || !piece->hasGate || piece->merges > 0) continue;
        if (const std::optional<int> twin = board.FindTwin(*piece, tile)) return Move(PieceOn(tile), *twin);
    }
}

// A piece dropped on another changes places with it, so each move puts one piece right and none wrong.
void Plumber::Lay(const Board& layout) {
    for (int tile = 0; tile < kTileCount; ++tile) {
        const std::optional<Piece>& wanted = layout.tiles[tile].piece;
        const Board board = sight::PipeBoard();
        if (!wanted || board.tiles[tile].piece == wanted) continue;
        const auto holdsItOutOfPlace = [&](int other) {
            return board.tiles[other].piece == wanted && layout.tiles[other].piece != wanted;
        };
        int source = 0;
        while (source < kTileCount && !holdsItOutOfPlace(source)) ++source;
        if (source == kTileCount) throw Failure("a piece did not end up where it was dragged");
        Move(PieceOn(source), tile);
    }
}

void Plumber::Move(const std::string& piece, int tile) {
    driver.Drag(piece, "Tile_" + Board::Address(tile));
    driver.Wait(kSettleSeconds);
}

}  // namespace playtest
