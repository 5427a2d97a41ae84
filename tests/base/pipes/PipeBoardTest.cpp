/*
 * Lays pipe pieces on the board, lets the board check its lines and compares what every named tile
 * then reports. The check decides which pieces are connected or faulty, where a line's exit lies
 * and whether the spawner of its house runs. A piece's fault marks follow a frame later, so those
 * tests step the game before looking. Stones are tile types and not pieces: they are set on the
 * tile, and the check is called by hand afterwards.
 */
#include <vector>

#include "TroopLineTest.h"
#include "base/pipes/ArmySpawner.h"
#include "base/pipes/StonePatternData.h"

using namespace engine;
using namespace TemplateSystems;

namespace {

using PipeBoardTest = TroopLineTest;

TEST_F(PipeBoardTest, PathCheckJudgesEachBoard) {
    // 'o' is on a sound line, 'x' on a faulty one, '.' on none and '#' a stone.
    struct Spot {
        // The kind is a piece's id and rotation together. It stays empty for a stone, which is
        // never laid.
        Kind kind;
        int row, column;
        char state;
    };
    struct Case {
        const char* name;
        // A house comes first in each list, because its exit and its spawner are the ones checked
        // at the end.
        std::vector<Spot> spots;
        // Of the first spot's house.
        Vec2 exit;
    };
    const Spot stoneAhead{{}, 2, 2, '#'};
    // Tiles are one unit wide, with a tile's centre at x = row - 1.5 and z = column - 1.5. The
    // lone house at 0,1 has its centre at -1.5, -0.5 and faces right, so its exit is half a tile
    // further, at -1, -0.5. In the blocked fork the fault spreads to the house and the fork but
    // not to the sound branch at 0,1.
    const Case cases[] = {
        {"lone house", {{kHouseRight, 0, 1, 'x'}}, {-1, -0.5f}},
        {"piece against a closed side", {{kHouseRight, 1, 1, 'x'}, {kUpright, 1, 2, '.'}}, {0, -0.5f}},
        {"clean exit", {{kHouseRight, 0, 1, 'o'}, {kAcross, 1, 1, 'o'}, {kLeftUp, 2, 1, 'o'}}, {0.5f, 0}},
        {"exit at the edge, entered backwards", {{kHouseLeft, 1, 0, 'o'}, {kAcross, 0, 0, 'o'}}, {-2, -1.5f}},
        {"stone at the exit", {{kHouseRight, 1, 1, 'x'}, {kLeftUp, 2, 1, 'x'}, stoneAhead}, {0.5f, 0}},
        {"foreign piece at the exit",
         {{kHouseRight, 1, 1, 'x'}, {kLeftUp, 2, 1, 'x'}, {kAcross, 2, 2, '.'}},
         {0.5f, 0}},
        {"stone and piece beside the exit",
         {{kHouseUp, 1, 0, 'o'}, {kUpright, 1, 1, 'o'}, stoneAhead, {kAcross, 0, 2, '.'}, {kUpright, 2, 1, '.'}},
         {-0.5f, 0}},
        {"two houses", {{kHouseRight, 0, 1, 'x'}, {kAcross, 1, 1, 'x'}, {kHouseLeft, 2, 1, 'x'}}, {0.35f, -0.5f}},
        {"fork",
         {{kHouseUp, 1, 0, 'o'}, {{"8", 2}, 1, 1, 'o'}, {kUpRight, 0, 1, 'o'}, {kLeftUp, 2, 1, 'o'}},
         {0.5f, 0}},
        {"fork with one branch blocked",
         {{kHouseUp, 1, 0, 'x'}, {{"8", 2}, 1, 1, 'x'}, {kUpRight, 0, 1, 'o'}, {kLeftUp, 2, 1, 'x'}, stoneAhead},
         {0.5f, 0}},
        {"side of a four-way", {{kHouseUp, 1, 0, 'o'}, {{"9", 0}, 1, 1, 'o'}, {kUpright, 1, 2, 'o'}}, {-0.5f, 1}},
        {"four-ways side to side", {{kHouseUp, 1, 0, 'o'}, {{"9", 0}, 1, 1, 'o'}, {{"9", 0}, 1, 2, 'o'}}, {-1, 0.5f}},
        {"loop",
         {{kHouseRight, 0, 1, 'o'},
          {{"8", 0}, 1, 1, 'o'},
          {kLeftUp, 2, 1, 'o'},
          {kDownLeft, 2, 2, 'o'},
          {kRightDown, 1, 2, 'o'}},
         {-0.5f, 0}},
    };

    for (const Case& board : cases) {
        SCOPED_TRACE(board.name);
        // The cases share one board, so what the last one left must go first.
        EmptyBoard();
        for (const Spot& spot : board.spots) {
            if (spot.state == '#') {
                Board().GetTileAt(spot.row, spot.column)->SetType(TilePipe::Type::Stone);
            } else {
                Lay(spot.kind, spot.row, spot.column);
            }
        }
        // Laying pieces may write to the log as well. Emptied here, it can only hold what the next
        // check reports.
        log.lines.clear();
        Board().CheckAndConnectPaths();
        // Every line's exit is looked at, that of a line that runs into a house too.
        EXPECT_TRUE(log.Has("Collider found: Tile_"));

        for (const Spot& spot : board.spots) {
            const Ref<PipeLine> piece = At(spot.row, spot.column);
            // The fault is asked for before the connection, so a piece that reports both counts as
            // faulty. A tile without a piece reads as a stone.
            const char state = !piece ? '#' : piece->IsErrored() ? 'x' : piece->IsConnected() ? 'o' : '.';
            EXPECT_EQ(state, spot.state) << "at " << spot.row << "," << spot.column;
        }
        const Spot& first = board.spots.front();
        const Ref<PipeLine> house = At(first.row, first.column);
        // A house sends soldiers by itself only while its line is sound.
        EXPECT_EQ(house->Owner().Get<Corvex::Combat::ArmySpawner>()->IsRunning(), first.state == 'o');
        const Vec3 exit = Board().GetPointEnd(house)->Position();
        // Only the ground plane is compared, the height of the exit is left out.
        EXPECT_LT(Distance(Vec2(exit.x, exit.z), board.exit), 0.01f) << exit.x << "," << exit.z;
    }
}

TEST_F(PipeBoardTest, ARouteRunsInTravelOrderAndGoesWithItsHouse) {
    // The line runs from row 3 towards row 1, so x must fall or stay level from point to point.
    // The small allowance is for rounding.
    PipeLine& house = Lay(kHouseLeft, 3, 1);
    Lay(kAcross, 2, 1);
    Lay(kAcross, 1, 1);
    const List<Vec3> route = Board().GetPath(house);
    ASSERT_EQ(route.Count(), 8);
    for (int i = 1; i < route.Count(); ++i) EXPECT_LE(route[i].x, route[i - 1].x + 0.001f) << i;

    // Only the house goes into the bin. The straights stay on the board but belong to no line any
    // more.
    Drag("Piece_3_1", "Trash");
    EXPECT_TRUE(Board().GetPipePaths().empty());
    EXPECT_FALSE(At(2, 1)->IsConnected());
}

TEST_F(PipeBoardTest, StonePatternsComeRoundEveryThirdLevelFromTheFifth) {
    // The stones at row 4 and column -1 lie off the board and must be passed over, so the first
    // pattern leaves just 0_1.
    Board()._stonePatternData = Share(StonePatternData{{{"First", {{0, 1}, {4, 0}, {0, -1}}}, {"Second", {{3, 2}}}}});
    Board()._levelStoneStep = 3;
    // The pattern's index is (level - 5) / 3, wrapped at two patterns: level 5 gives 0, level 8
    // gives 1 and level 11 gives 2, which is the first again. Level 6 follows 5 to show that the
    // old stones are taken away.
    const std::pair<int, std::string> stonesAtLevel[] = {{2, ""}, {5, "0_1"}, {6, ""}, {8, "3_2"}, {11, "0_1"}};
    for (const auto& [level, expected] : stonesAtLevel) {
        Board().SetLevel(level);
        std::string stones;
        // The addresses are joined without a gap, so one stone too many spoils the match.
        for (const Ref<TilePipe>& tile : Board().GetAllTiles()) stones += tile->IsStone() ? tile->Address() : "";
        EXPECT_EQ(stones, expected) << "level " << level;
    }
    // Level 11 has left a stone on this tile.
    EXPECT_EQ(Board().GetTileAt(0, 1)->Owner().Position(), Vec3(-1.5f, 0.02f, -0.5f));
}

}  // namespace

namespace {

// Whether the piece wears its fault marks now: the plate under it and, on a house, the warning over it. In a fight
// only the warning stays.
bool Marked(const Ref<PipeLine>& piece) {
    const Ref<Object> plate = piece->Owner().FindChild("Look")->FindChild("FaultPlate");
    // A piece without an info panel, such as a straight, has no warning and is judged by its plate
    // alone.
    const Ref<Object> warning = piece->_uIInfo ? piece->_uIInfo->FindChild("Fault") : nullptr;
    const bool fighting = GameManager::Instance()->CurrentPhase() == GamePhase::CombatPhase;
    if (fighting) {
        EXPECT_FALSE(plate->IsActive());
    } else if (warning) {
        // Between waves the two marks of a house must agree, so either can speak for both.
        EXPECT_EQ(warning->IsActive(), plate->IsActive());
    }
    return fighting ? warning && warning->IsActive() : plate->IsActive();
}

TEST_F(PipeBoardTest, AFaultyLineIsMarkedBetweenWavesAndASoundOneIsNot) {
    Lay(kHouseRight, 0, 1);
    game->Step();
    EXPECT_TRUE(Marked(At(0, 1)));
    EXPECT_TRUE(At(0, 1)->_uIInfo->FindChild("Fault"));

    // The straight gives the house something to run into, and the line ends cleanly at its far
    // side.
    Lay(kAcross, 1, 1);
    game->Step();
    EXPECT_FALSE(Marked(At(0, 1)) || Marked(At(1, 1)));

    // The stone blocks the exit of the straight, so the fault covers the whole line, the house
    // included.
    Board().GetTileAt(2, 1)->SetType(TilePipe::Type::Stone);
    Board().CheckAndConnectPaths();
    game->Step();
    EXPECT_TRUE(Marked(At(0, 1)) && Marked(At(1, 1)));
    game->Tap("Fight");
    game->Step();
    // The house has a warning to keep in a fight, the straight has only the plate and shows
    // nothing.
    EXPECT_TRUE(Marked(At(0, 1)));
    EXPECT_FALSE(Marked(At(1, 1)));
}

}  // namespace
