#pragma once

#include "playtest/bot/LinePlanner.h"

namespace playtest {

class Driver;

// The bot at the pipe board: it buys, merges and lays pieces, and rerolls while that may still pay.
class Plumber {
public:
    explicit Plumber(Driver& gameDriver) : driver(gameDriver) {}

    // The board and the shop must be in view.
    void SpendGold();

private:
    void BuyAndLay();
    void MakeRoom();
    void Lay(const Board& layout);
    void Move(const std::string& piece, int tile);

    Driver& driver;
    LinePlanner planner;
};

}  // namespace playtest
