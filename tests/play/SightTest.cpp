#include "playtest/bot/Sight.h"

#include "base/pipes/TroopLineTest.h"

namespace {

using namespace engine;
using Shape = playtest::Piece::Shape;

class SightTest : public TroopLineTest {};

// The lessons lay pieces again for nothing on a board that a lost fight has emptied, and the bot must read those too.
TEST_F(SightTest, ReadsBoughtAndGivenPiecesOnTheBoard) {
    Lay(kHouseRight, 1, 1);
    ASSERT_TRUE(Shop().GivePipe(kAcross.id, kAcross.rotation, *Board().GetTileAt(2, 1)));
    game->Wait(0.5f);

    const playtest::Board seen = playtest::sight::PipeBoard();
    const std::optional<playtest::Piece>& bought = seen.tiles[1 * playtest::kBoardSize + 1].piece;
    const std::optional<playtest::Piece>& given = seen.tiles[2 * playtest::kBoardSize + 1].piece;
    ASSERT_TRUE(bought && given);
    EXPECT_EQ(bought->shape, Shape::House);
    EXPECT_EQ(bought->kind, kHouseRight.id);
    EXPECT_EQ(given->shape, Shape::Straight);
    EXPECT_EQ(given->quarters, kAcross.rotation);
}

}  // namespace
