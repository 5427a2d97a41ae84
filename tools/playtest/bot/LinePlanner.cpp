#include "playtest/bot/LinePlanner.h"

#include <algorithm>
#include <utility>

namespace playtest {
namespace {

// Enough to find a good board, though seldom the best. A player does no better.
constexpr int kTrials = 400;
// Worths are in soldiers a round. A spare piece is worth the hope of using it after the next reroll.
constexpr float kSpareHouseWorth = 0.9f;
constexpr float kSpareGateWorth = 0.55f;
constexpr float kSpareCornerWorth = 0.1f;
constexpr float kWorthOfGold = 0.04f;
// A smaller gain does not repay the dragging.
constexpr float kSmallestGain = 0.2f;

float SpareWorth(const Piece& piece) {
    if (piece.IsHouse()) return kSpareHouseWorth;
    if (piece.hasGate) return kSpareGateWorth;
    return piece.shape == Piece::Shape::Corner ? kSpareCornerWorth : 0;
}

bool IsOnAny(const std::vector<Line>& lines, int tile) {
    return std::ranges::any_of(lines, [tile](const Line& line) { return std::ranges::count(line.tiles, tile) > 0; });
}

// Whether a piece there would stop up one of the lines.
bool IsExitOfAny(const std::vector<Line>& lines, int tile) {
    return std::ranges::any_of(
        lines, [tile](const Line& line) { return Board::Neighbour(line.tiles.back(), line.exit) == tile; });
}

std::vector<int> OpenTiles(const Board& board) {
    const std::vector<Line> lines = SoundLines(board);
    std::vector<int> open;
    for (int tile = 0; tile < kTileCount; ++tile) {
        if (board.tiles[tile].IsFree() && !IsExitOfAny(lines, tile)) open.push_back(tile);
    }
    return open;
}

float Worth(const Board& board) {
    const std::vector<Line> lines = SoundLines(board);
    float worth = 0;
    for (const Line& line : lines) worth += Output(board, line);
    // Each further spare is less likely to find its place.
    float hope = 1;
    for (int tile = 0; tile < kTileCount; ++tile) {
        const std::optional<Piece>& piece = board.tiles[tile].piece;
        if (!piece || IsOnAny(lines, tile)) continue;
        // Until a line works, the gold is needed for rerolls.
        if (lines.empty() && !piece->IsHouse()) continue;
        worth += hope * SpareWorth(*piece);
        hope *= 0.8f;
    }
    return worth;
}

struct Basket {
    LinePlanner::Plan plan;
    int cost = 0;
};

Basket With(Basket basket, const Offer& offer, int tile) {
    std::optional<Piece>& place = basket.plan.layout.tiles[tile].piece;
    if (place) {
        ++place->merges;
    } else {
        place = offer.piece;
    }
    basket.plan.purchases.push_back({offer.stall, tile});
    basket.cost += offer.price;
    return basket;
}

// Every way to leave, buy or merge each offer that the gold allows.
std::vector<Basket> AffordableBaskets(const Board& board, const std::vector<Offer>& offers, int gold) {
    std::vector<Basket> baskets{{.plan = {.layout = board}}};
    for (const Offer& offer : offers) {
        for (const Basket& basket : std::vector(baskets)) {
            if (basket.cost + offer.price > gold) continue;
            for (const auto tile : {basket.plan.layout.FindFreeTile(), basket.plan.layout.FindTwin(offer.piece)}) {
                if (tile) baskets.push_back(With(basket, offer, *tile));
            }
        }
    }
    return baskets;
}

}  // namespace

LinePlanner::Plan LinePlanner::Choose(const Board& board, const std::vector<Offer>& offers, int gold) {
    Plan best;
    float bestScore = -1;
    for (Basket& basket : AffordableBaskets(board, offers, gold)) {
        basket.plan.layout = Arrange(basket.plan.layout);
        const float score = Worth(basket.plan.layout) - kWorthOfGold * static_cast<float>(basket.cost);
        if (score <= bestScore) continue;
        bestScore = score;
        best = std::move(basket.plan);
    }
    return best;
}

Board LinePlanner::Arrange(const Board& board) {
    Board best = board;
    float bestWorth = Worth(best);
    for (int trial = 0; trial < kTrials; ++trial) {
        Board tried = best;
        Relay(tried);
        if (const float worth = Worth(tried); worth > bestWorth + kSmallestGain) {
            best = std::move(tried);
            bestWorth = worth;
        }
    }
    return best;
}

// Picks up the spares and some of the lines, and lays them out again at random.
void LinePlanner::Relay(Board& board) {
    const Board before = board;
    std::vector<Line> kept = SoundLines(board);
    std::erase_if(kept, [this](const Line&) { return Draw(2) == 0; });

    std::vector<Piece> hand;
    std::vector<Piece> houses;
    for (int tile = 0; tile < kTileCount; ++tile) {
        if (!board.tiles[tile].piece || IsOnAny(kept, tile)) continue;
        const Piece piece = *std::exchange(board.tiles[tile].piece, std::nullopt);
        std::vector<Piece>& pile = piece.IsHouse() ? houses : hand;
        pile.insert(pile.begin() + Draw(pile.size() + 1), piece);
    }
    for (const Piece& house : houses) LayLine(board, house, hand);
    if (!ParkSpares(board, hand)) board = before;
}

// Starts anywhere and goes on with whatever fits. A house that gets nowhere joins the spares in the hand.
void LinePlanner::LayLine(Board& board, Piece house, std::vector<Piece>& hand) {
    std::vector<int> open = OpenTiles(board);
    if (open.empty()) return hand.push_back(house);
    const size_t linesBefore = SoundLines(board).size();

    std::vector<int> laid{open[Draw(open.size())]};
    Side heading = house.Door();
    board.tiles[laid.back()].piece = house;
    while (const std::optional<int> next = Board::Neighbour(laid.back(), heading)) {
        const Side entry = Turned(heading, 2);
        const auto fitting =
            std::ranges::find_if(hand, [entry](const Piece& piece) { return piece.ExitFrom(entry).has_value(); });
        if (fitting == hand.end() || std::ranges::count(open, *next) == 0 || board.tiles[*next].piece) break;
        heading = *fitting->ExitFrom(entry);
        board.tiles[*next].piece = *fitting;
        hand.erase(fitting);
        laid.push_back(*next);
    }
    // It may have run up against something, and is then shortened until its end is clear.
    while (!laid.empty() && SoundLines(board).size() <= linesBefore) {
        hand.push_back(*std::exchange(board.tiles[laid.back()].piece, std::nullopt));
        laid.pop_back();
    }
}

bool LinePlanner::ParkSpares(Board& board, const std::vector<Piece>& hand) {
    const std::vector<int> open = OpenTiles(board);
    if (open.size() < hand.size()) return false;
    for (size_t i = 0; i < hand.size(); ++i) board.tiles[open[i]].piece = hand[i];
    return true;
}

}  // namespace playtest
