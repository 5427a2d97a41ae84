#include <algorithm>

#include "base/pipes/TroopLineTest.h"
#include "content/tutorial/LineWords.h"

namespace {

using namespace engine;

class LevelHintsTest : public TroopLineTest {
protected:
    static constexpr const char* kRedLine = "A red line sends no soldiers";

    // Lets go of a shop piece over a tile, as a finger would.
    void Drop(PipeLine& piece, int row, int column) {
        const Vec3 finger = Board().GetTileAt(row, column)->GetPipePos() - kForward * PipeLine::PIPE_HEIGHT;
        piece.OnDragStart(piece.Owner().Position());
        piece.OnDrag(finger);
        game->Step();
        piece.OnDragEnd(finger);
        game->Wait(0.5f);
    }

    void Mend() {
        Board().RemovePipe(*Board().GetTileAt(2, 2));
        Board().CheckAndConnectPaths();
        game->Wait(0.5f);
    }

    void BlockTheEnd() {
        Lay(kAcross, 2, 2);
        game->Wait(0.5f);
    }
};

// A line that runs into another piece is red, and nothing on the board says why.
TEST_F(LevelHintsTest, TheFirstRedLineIsExplainedOnceForAsLongAsItLasts) {
    Lay(kHouseRight, 1, 1);
    Lay(kLeftUp, 2, 1);
    game->Wait(0.5f);
    ASSERT_EQ(content::FindLineFault(), content::LineFault::None);
    EXPECT_FALSE(game->Sees(kRedLine));

    BlockTheEnd();
    EXPECT_TRUE(At(1, 1)->IsErrored());
    EXPECT_TRUE(game->Sees(kRedLine));
    Mend();
    EXPECT_FALSE(game->Sees(kRedLine));

    BlockTheEnd();
    EXPECT_FALSE(game->Sees(kRedLine)) << "once is enough";
    EXPECT_EQ(Store::GetInt(content::kEndRuleSaidKey), 1);
}

// A piece dropped on one that is not its twin flies back to the shop unbought, and nothing is said about it.
TEST_F(LevelHintsTest, APieceThatFliesBackSaysNothing) {
    Lay(kHouseRight, 1, 1);
    Lay(kLeftUp, 2, 1);
    game->Wait(0.5f);
    Level().InitGold(100);
    PipeLine& upright = Offer(0, kUpright);
    game->Step();
    const std::vector<std::string> before = game->Texts();

    Drop(upright, 2, 1);
    EXPECT_EQ(Gold(), 100) << "bought";
    EXPECT_EQ(At(2, 1)->GetPipeType(), PipeLine::PipeType::Pipe_Corner);
    for (const std::string& text : game->Texts()) {
        EXPECT_TRUE(std::ranges::find(before, text) != before.end()) << "said: " << text;
    }
}

}  // namespace
