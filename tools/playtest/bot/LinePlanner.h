#pragma once

#include <random>
#include <vector>

#include "playtest/bot/Board.h"

namespace playtest {

// A piece in the shop.
struct Offer {
    int stall = 0;
    Piece piece;
    int price = 0;
};

// Works out what to buy and where every piece should lie. It knows nothing of the running game, and has a generator of
// its own so that thinking does not disturb the game's luck.
class LinePlanner {
public:
    struct Purchase {
        int stall = 0;
        // A free tile, or that of the piece to merge with.
        int tile = 0;
    };

    struct Plan {
        std::vector<Purchase> purchases;
        // Where the pieces belong once those are made.
        Board layout;
    };

    Plan Choose(const Board& board, const std::vector<Offer>& offers, int gold);
    // The same pieces, laid as well as it finds. Lines that cannot be bettered stay where they are.
    Board Arrange(const Board& board);

private:
    void Relay(Board& board);
    void LayLine(Board& board, Piece house, std::vector<Piece>& hand);
    bool ParkSpares(Board& board, const std::vector<Piece>& hand);
    int Draw(size_t count) { return static_cast<int>(chance() % count); }

    std::minstd_rand chance;
};

}  // namespace playtest
