/*
 * Checks that the planner lays four pieces as one sound line that keeps clear of the stones, and
 * that it holds gold back while the offers make no working line.
 */
#include "playtest/bot/LinePlanner.h"

#include <gtest/gtest.h>

using namespace playtest;

namespace {

using enum Piece::Shape;

const Piece kHouseFacingRight{.shape = House, .quarters = 1};
const Piece kLevelGate{.shape = Straight, .quarters = 1, .hasGate = true};
const Piece kUprightGate{.shape = Straight, .quarters = 0, .hasGate = true};
const Piece kLeftToUp{.shape = Corner, .quarters = 1};

TEST(LinePlannerTest, ThreadsEveryPieceBetweenTheStones) {
    Board board;
    board.tiles[0].piece = kUprightGate;
    board.tiles[1].piece = kLeftToUp;
    board.tiles[2].piece = kHouseFacingRight;
    board.tiles[3].piece = kLevelGate;
    for (const int stone : {4, 6, 7, 15}) board.tiles[stone].isStone = true;

    // Arrange returns a new board, so the stones and the line are checked on the result and not on
    // the input.
    const Board laid = LinePlanner().Arrange(board);
    const std::vector<Line> lines = SoundLines(laid);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tiles.size(), 4u);
    EXPECT_FLOAT_EQ(Output(laid, lines[0]), 3);
    for (const int tile : lines[0].tiles) EXPECT_FALSE(laid.tiles[tile].isStone);
}

TEST(LinePlannerTest, KeepsItsGoldForRerollsUntilALineWorks) {
    // All three offers together cost 20 + 10 + 10 = 40 of the 60 gold, so the gates are left out
    // by choice.
    const std::vector<Offer> offers{{0, kHouseFacingRight, 20}, {1, kUprightGate, 10}, {2, kUprightGate, 10}};
    const LinePlanner::Plan plan = LinePlanner().Choose({}, offers, 60);
    ASSERT_EQ(plan.purchases.size(), 1u);
    EXPECT_EQ(plan.purchases[0].stall, 0);
}

}  // namespace
