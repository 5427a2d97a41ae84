/*
 * Moves pieces as a finger does, between shop, board and bin, and checks where they end up, what
 * they cost and what lights up on the way. A drag ends in a purchase, a move, a swap, a merge, a
 * sale or a flight back, depending on what lies under the drop. The later fixtures work in screen
 * points at several screen shapes, because the piece in hand is drawn away from the finger. Pieces
 * are held in references that turn empty when a piece is destroyed, so a merge or a sale can be
 * read from them.
 */
#include "TroopLineTest.h"
#include "base/pipes/GuidedMove.h"
#include "base/pipes/TrashPipePlace.h"
#include "content/models/PipeModels.h"
#include "content/scenes/Field.h"
#include "engine/core/EnumName.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "playtest/Hand.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialGuide.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStepController.h"

using namespace engine;
using namespace TemplateSystems;

namespace {

using PipeDragTest = TroopLineTest;
using Rarity = PipeLine::TypeRarity;

TEST_F(PipeDragTest, BuyingRerollingMergingSwappingAndTrashingEachCostTheRightGold) {
    const auto priceOf = [](Kind kind) { return Shop().FindPipeDataById(kind.id)->pipeCost; };
    // An odd price makes the rounding of the later refund visible.
    Shop().FindPipeDataById(kLeftUp.id)->pipeCost = 5;
    Level().InitGold(200);
    // The expected gold is kept alongside and lowered inside the expectations, so each step is
    // checked against the sum of the steps before it.
    int gold = 200;

    Offer(0, kHouseRight);
    Offer(1, kAcross);
    Offer(2, kLeftUp);
    Drag("Shop0Piece", "Tile_0_1");
    EXPECT_EQ(Gold(), gold -= priceOf(kHouseRight));
    // The straight and the corner are laid in each other's places, so the line stays broken until
    // they are swapped.
    Drag("Shop1Piece", "Tile_2_1");
    Drag("Shop2Piece", "Tile_1_1");
    EXPECT_EQ(Gold(), gold -= priceOf(kAcross) + 5);
    EXPECT_FALSE(At(2, 1)->IsConnected());

    const Ref<PipeLine> straight = At(2, 1);
    const Ref<PipeLine> corner = At(1, 1);
    // The two differ, so the drop swaps them instead of merging, and it costs nothing.
    Drag("Piece_2_1", "Piece_1_1");
    EXPECT_TRUE(At(1, 1) == straight && At(2, 1) == corner);
    EXPECT_TRUE(corner->IsConnected() && !corner->IsErrored());
    EXPECT_EQ(Gold(), gold);

    // The first reroll costs 5 and the next one 2 more.
    game->Tap("Reroll");
    EXPECT_EQ(Gold(), gold -= 5);
    game->Tap("Reroll");
    EXPECT_EQ(Gold(), gold -= 7);

    Offer(0, kAcross);
    // Carry keeps the finger down, so the hint on the matching straight can be seen before the
    // drop.
    game->Carry("Shop0Piece", "Tile_1_1");
    EXPECT_TRUE(straight->_upgradeEffect->Owner().IsActive());
    EXPECT_FALSE(At(0, 1)->_upgradeEffect->Owner().IsActive());
    game->Release();
    EXPECT_EQ(Gold(), gold -= priceOf(kAcross));
    // A merge destroys the piece that lay there and leaves another one in its place. Old
    // references to it are empty from here on.
    EXPECT_FALSE(straight);
    EXPECT_EQ(At(1, 1)->PipeRarity(), Rarity::Rare);
    EXPECT_TRUE(At(1, 1)->IsConnected() && game->Sees("+2"));

    Drag("Piece_2_1", "Trash");
    // Half of 5 is 2.5, rounded up to 3.
    EXPECT_EQ(Gold(), gold += 3);
    EXPECT_FALSE(corner);
    // The house and the merged straight are left.
    EXPECT_EQ(Board().GetAllPipes().Count(), 2);

    // A piece laid for a lesson was never bought.
    const Ref<PipeLine> given = Shop().GivePipe(kLeftUp.id, kLeftUp.rotation, *Board().GetTileAt(3, 3));
    ASSERT_TRUE(given);
    // With nothing paid for it, the piece is destroyed without any refund.
    Drag("Piece_3_3", "Trash");
    EXPECT_FALSE(given);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(PipeDragTest, OnlyTwinsBelowTheHighestRarityMerge) {
    struct Case {
        Kind carried, lying;
        Rarity carriedRarity, lyingRarity;
        bool merges;
    };
    // To merge, two straights need the same rotation and the same rarity, and the rarity must be
    // below SuperImmortal. Different houses do not merge, and neither do corners, even when they
    // are exact twins.
    const Case cases[] = {
        {kAcross, kAcross, Rarity::Immortal, Rarity::Immortal, true},
        {kAcross, kAcross, Rarity::SuperImmortal, Rarity::SuperImmortal, false},
        {kAcross, kAcross, Rarity::Rare, Rarity::Common, false},
        {kAcross, kUpright, Rarity::Common, Rarity::Common, false},
        {kHouseUp, {"2", 0}, Rarity::Common, Rarity::Common, false},
        {kLeftUp, kLeftUp, Rarity::Common, Rarity::Common, false},
    };
    for (const Case& pair : cases) {
        // The pointer difference is the index of the case in the table.
        SCOPED_TRACE(&pair - cases);
        EmptyBoard();
        Lay(pair.carried, 0, 0).SetRarity(pair.carriedRarity);
        Lay(pair.lying, 2, 2).SetRarity(pair.lyingRarity);
        Drag("Piece_0_0", "Piece_2_2");
        // Only a merge empties the first tile. Otherwise the two pieces swap and the lying one is
        // found there.
        EXPECT_EQ(!At(0, 0), pair.merges);
        // The carried piece ends up on the second tile either way. A merge adds one to its rarity,
        // as from Immortal to SuperImmortal, and a swap adds nothing, so Rare carried onto Common
        // still reads Rare.
        EXPECT_EQ(At(2, 2)->RarityIndex(), static_cast<int>(pair.carriedRarity) + pair.merges);
    }
}

TEST_F(PipeDragTest, ADropThatNothingTakesSendsThePieceBackForFree) {
    const Ref<PipeLine> bought = Lay(kAcross, 1, 1);
    Lay(kLeftUp, 2, 2);
    const Ref<TilePipe> stone = Board().GetTileAt(3, 3);
    stone->SetType(TilePipe::Type::Stone);
    const Ref<PipeLine> offered = Offer(0, kUpright);
    const Vec3 counter = offered->Owner().Position();
    const int gold = Gold();

    // Bare ground, a stone, an occupied tile, the bin and another stall: an unbought upright fits
    // none of them.
    for (const char* place : {"270,800", "Tile_3_3", "Piece_2_2", "Trash", "Shop1"}) {
        Drag("Shop0Piece", place);
        EXPECT_LT(Distance(offered->Owner().Position(), counter), 0.001f) << place;
    }
    // The list is shorter for a piece on the board, because the bin would sell it and another
    // piece would swap with it.
    for (const char* place : {"270,800", "Tile_3_3"}) {
        Drag("Piece_1_1", place);
        EXPECT_TRUE(At(1, 1) == bought && bought->IsPlaced()) << place;
    }
    EXPECT_EQ(Gold(), gold);
    // The stone was under the finger twice and must have its own colour back.
    EXPECT_EQ(stone->_renderer->color, stone->_normalColor);
}

TEST_F(PipeDragTest, PiecesStayPutWithoutTheGoldAndDuringAFight) {
    Lay(kAcross, 1, 1);
    // The offer comes first, since its price sets the gold to one coin too few.
    Level().InitGold(Offer(0, kHouseUp).CurentPipeData->pipeCost - 1);
    Drag("Shop0Piece", "Tile_0_0");
    EXPECT_FALSE(At(0, 0));

    game->Tap("Fight");
    game->Wait(1);
    Drag("Piece_1_1", "Tile_2_2");
    EXPECT_TRUE(At(1, 1));
    // The bin is out of sight during a fight.
    EXPECT_FALSE(game->Find("Trash"));

    // Showing the bin again must not subscribe it a second time, or it would answer one event
    // twice.
    const int listeners = Level().OnCombatPhaseStart.HandlerCount();
    FindObject("Trash", Inactive::Include)->SetActive(true);
    EXPECT_EQ(Level().OnCombatPhaseStart.HandlerCount(), listeners);
}

TEST_F(PipeDragTest, APieceInFlightLandsBeforeAnotherCanTakeItsTile) {
    const Ref<PipeLine> returning = Lay(kAcross, 1, 1);
    // The drop hits bare ground, and the straight is still flying home when the corner is laid on
    // its tile.
    game->Drag("Piece_1_1", "270,800");
    Lay(kLeftUp, 1, 1);
    game->Wait(0.3f);
    // The returning piece keeps its tile and the latecomer is gone, so no two pieces share a tile.
    EXPECT_TRUE(At(1, 1) == returning);
    EXPECT_EQ(Board().GetAllPipes().Count(), 1);
}

TEST_F(PipeDragTest, APieceRerolledOutOfTheHandIsNotBought) {
    game->Carry("Shop0Piece", "Tile_1_1");
    // The refresh replaces the offers while the old piece is still in the hand.
    Shop().RefreshShop();
    // Read after the refresh, so that only the release is judged.
    const int gold = Gold();
    game->Release();

    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(Board().GetAllPipes().empty());
    const Ref<TilePipe> tile = Board().GetTileAt(1, 1);
    // The tile lit up under the carried piece. It must not stay lit when the drag ends without a
    // drop.
    EXPECT_EQ(tile->_renderer->color, tile->_normalColor);
}

TEST_F(PipeDragTest, ADragNeverSteersTheRiderAndTheJoystickNeverLiftsAPiece) {
    const Ref<Object> rider = FindObject("Rider");
    const Vec3 riderStart = rider->Position();
    // One drag starts in the shop and one on the board, as either could be taken for the joystick.
    Drag("Shop0Piece", "Tile_3_3");
    Drag("Piece_3_3", "Tile_1_1");
    EXPECT_EQ(rider->Position(), riderStart);

    // The press begins on an empty tile, which makes it a joystick move, and the slide then passes
    // over the piece at 1,1.
    game->Press(game->Locate("Tile_0_1"));
    game->Slide(game->Locate("Tile_3_1"), 30);
    ASSERT_TRUE(At(1, 1));
    game->Release();
    // Rows run along x, so a slide from row 0 to row 3 pushes the rider towards +x.
    EXPECT_GT(rider->Position().x, riderStart.x + 0.2f);
}

}  // namespace

namespace {

// A player on a phone cannot see the tile under the finger, only the piece in hand: wherever it is drawn is where it
// must land.
class HeldPieceTest : public TroopLineTest, public testing::WithParamInterface<Vec2> {
protected:
    // The screen size has to be known when the game is built, so the parameter goes straight to
    // the base class.
    HeldPieceTest() : TroopLineTest(GetParam()) {}

    // The conversion drops the depth and keeps the two screen coordinates.
    static Vec2 OnScreen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); }
    // Where the piece in hand is drawn, as the player sees it.
    static Vec2 DrawnAt(const PipeLine& piece) { return OnScreen(piece.pipeRenderers[0]->Owner().Position()); }
};

TEST_P(HeldPieceTest, APieceLandsOnTheTileThatItIsDrawnOver) {
    // The centre, and points well inside the tile towards each of its sides, where a finger aims as often.
    constexpr float kInside = 0.35f;
    // A tile reaches 0.5 from its centre, so 0.35 leaves a margin of 0.15 to the neighbour.
    const Vec3 aims[] = {kZero, {kInside, 0, 0}, {-kInside, 0, 0}, {0, 0, kInside}, {0, 0, -kInside}};
    for (int row = 0; row < content::field::kBoardSize; ++row) {
        for (int column = 0; column < content::field::kBoardSize; ++column) {
            for (const Vec3& aim : aims) {
                SCOPED_TRACE(fmt::format("tile {} {}, aimed {} {}", row, column, aim.x, aim.z));
                // Each round buys a piece, so the gold is filled up again to keep the price out of
                // the question.
                Level().InitGold(1000);
                const PipeLine& piece = Offer(0, kAcross);
                // The aim is added in the world and then projected, so it stays inside the tile at
                // any screen shape.
                const Vec2 spot = OnScreen(Board().GetTileAt(row, column)->Owner().Position() + aim);
                game->Press(game->Locate("Shop0Piece"));
                game->Slide(spot, 10);
                // The finger follows the piece's picture, as an eye does, until the picture rests on the spot.
                for (int nudge = 0; nudge < 8; ++nudge) game->Slide(game->Finger() + spot - DrawnAt(piece), 2);
                // The nudges must have brought the picture to within 1.5 pixels, otherwise the
                // drop below would prove nothing.
                EXPECT_LT(Distance(DrawnAt(piece), spot), 1.5f);
                game->Release();
                game->Wait(0.2f);
                // Addresses are compared, so it must be the very piece that was carried.
                EXPECT_TRUE(At(row, column) == &piece);
                EmptyBoard();
            }
        }
    }
}

// A finger on the bin's icon, or a piece in hand drawn over the bin, is a piece for the bin: no tile lights, a bought
// piece goes for half its price, and one from the shop flies back unbought.
TEST_P(HeldPieceTest, APieceHeldByTheBinsIconOrDrawnOverTheBinGoesIntoIt) {
    const Vec2 icon = OnScreen(FindObject("Trash")->GetInChildren<Canvas>()->Owner().Position());
    // The point is halfway up the bin, not at its foot.
    const Vec2 bin = OnScreen(Vec3(content::field::kTrash) + kUp * (content::kBinHeight / 2));
    // Compares each tile with its own normal colour, so a single lit tile is enough to fail.
    const auto noTileLit = [] {
        return std::ranges::all_of(Board().GetAllTiles(), [](const Ref<TilePipe>& tile) {
            return tile->_renderer->color == tile->_normalColor;
        });
    };
    for (const bool drawnOver : {false, true}) {
        for (const bool fromShop : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", drawnOver ? "drawn over the bin" : "finger on the icon",
                                     fromShop ? "from the shop" : "bought"));
            Level().InitGold(1000);
            // A reference is needed here and not a plain C++ one, since the bought piece is
            // destroyed in the bin and is still asked about afterwards.
            const Ref<PipeLine> piece = fromShop ? Ref<PipeLine>(Offer(0, kAcross)) : Lay(kAcross, 3, 0);
            const int gold = Gold();
            // Worked out before the release, while the piece still exists. It is rounded up, so a
            // price of 5 would give 3.
            const int refund = CeilToInt(0.5 * piece->CurentPipeData->pipeCost);
            game->Press(OnScreen(piece->Owner().Position()));
            game->Slide(icon, 10);
            // With the finger on the icon no nudge is made, and the picture may be elsewhere. In
            // the other rounds the finger moves until the picture covers the bin.
            for (int nudge = 0; drawnOver && nudge < 8; ++nudge) game->Slide(game->Finger() + bin - DrawnAt(*piece), 2);
            // Without a piece in hand, unlit tiles would mean nothing.
            ASSERT_TRUE(piece->IsDragging());
            EXPECT_TRUE(noTileLit());
            game->Release();
            game->Wait(0.2f);
            EXPECT_TRUE(Board().GetAllPipes().empty());
            EXPECT_EQ(Gold(), fromShop ? gold : gold + refund);
            // The bought piece is destroyed, the one from the shop lives on at its stall.
            EXPECT_EQ(static_cast<bool>(piece), fromShop);
            EmptyBoard();
        }
    }
}

// The card that a stall draws is where a finger lifts its piece: its corners, and its front edge, which the slanted
// camera shows below the counter.
TEST_P(HeldPieceTest, AFingerAnywhereOnAStallLiftsItsPiece) {
    using content::kStallCounter;
    using content::kStallFoot;
    using content::kStallHeight;
    // Slightly inside the counter's edge, so that rounding on the screen cannot push a corner off
    // the stall.
    constexpr float kInside = kStallCounter / 2 - 0.06f;
    // Four corners of the top, then one point on the front face, just above its lower edge.
    const Vec3 points[] = {{-kInside, kStallHeight, -kInside},
                           {kInside, kStallHeight, -kInside},
                           {-kInside, kStallHeight, kInside},
                           {kInside, kStallHeight, kInside},
                           {0, kStallHeight - kStallFoot + 0.04f, -kStallCounter / 2}};
    for (int slot = 0; slot < std::ssize(content::field::kShopSlots); ++slot) {
        const Vec3 stall = Shop().pipeShopItems[slot]->Owner().Position();
        for (const Vec3& point : points) {
            SCOPED_TRACE(fmt::format("stall {}, at {} {} {}", slot, point.x, point.y, point.z));
            Level().InitGold(1000);
            const PipeLine& piece = Offer(slot, kAcross);
            game->Press(OnScreen(stall + point));
            // A press alone does not show that the piece was lifted, so the finger moves on to a
            // tile first.
            game->Slide(OnScreen(Board().GetTileAt(1, 1)->Owner().Position()), 10);
            EXPECT_TRUE(piece.IsDragging());
            game->Release();
            game->Wait(0.2f);
            EmptyBoard();
        }
    }
}

// The first two shapes have the same proportions at different sizes, the third is wider than it is
// high. The generator names them like 540x960.
INSTANTIATE_TEST_SUITE_P(Shapes, HeldPieceTest, testing::Values(Vec2(540, 960), Vec2(1080, 1920), Vec2(1200, 1000)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace

namespace {

// A newcomer's first drags, where the hand shows them: lifted at the ring on the piece, let go in the ring on the
// board.
class FirstLessonTest : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    // The plain game fixture is used, as the lesson must start from the game's own launch and not
    // from a prepared board.
    FirstLessonTest() : GameTest({.screenSize = GetParam()}) {}

    // Mark 0 is the ring around the piece to lift and mark 1 the ring on the board. Both belong to
    // the current step, so they have to be read again for each one.
    static Rect Ring(int mark) {
        const Ref<TutorialStepController> step = TutorialManager::instance()->CurrentStepController();
        return step->Owner().Get<TutorialGuide>()->dragMarks[mark]->Get<UiRect>()->ScreenRect();
    }
    static Ref<TilePipe> GuidedTile(TutorialStepID step) {
        // The result of the search is used without a check, so the step must be listed among the
        // guided moves.
        const Vec2 offset = std::ranges::find(kGuidedMoves, step, &GuidedMove::step)->tile;
        return PipeLineManager::Instance()->GetAllTiles().Find(
            [&](const Ref<TilePipe>& tile) { return tile->position == offset; });
    }
};

TEST_P(FirstLessonTest, AFingerAnywhereInTheRingsLaysEachPieceOfTheFirstLine) {
    using enum TutorialStepID;
    game->Launch();
    for (const TutorialStepID step : {Tutorial_Begin, Pick_Pipe_1, Pick_Pipe_2, Pick_Pipe_3}) {
        SCOPED_TRACE(EnumName(step));
        if (step == Pick_Pipe_3) {
            // The third pick does not follow directly on the second: the helper first follows the
            // hand through what lies between.
            ASSERT_TRUE(playtest::FollowHand(*game, 60));
        }
        // The step can be current before its hand is there to be read, so both are awaited.
        ASSERT_TRUE(game->WaitUntil([&] { return Tutorial::IsCurrent(step) && playtest::ReadHand(); }));
        game->Wait(1.5f);
        const Ref<TilePipe> tile = GuidedTile(step);
        const Vec2 drop = Ring(1).Center();
        // Well inside the ring, which a finger covers: its middle, and towards each of its sides.
        const float inside = std::min(Ring(1).Size().x, Ring(1).Size().y) / 4;
        game->Press(Ring(0).Center());
        // The middle comes last, so the release happens there after the tile has been seen lit at
        // all five points.
        for (const Vec2& aim : {Vec2(0, inside), Vec2(0, -inside), Vec2(inside, 0), Vec2(-inside, 0), Vec2(0)}) {
            game->Slide(drop + aim, 10);
            EXPECT_EQ(tile->_renderer->color, tile->_enterColor) << aim.x << ", " << aim.y;
        }
        game->Release();
        game->Wait(0.3f);
        EXPECT_TRUE(tile->HasPipe());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstLessonTest, testing::Values(Vec2(540, 960), Vec2(1080, 1920), Vec2(1200, 1000)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

}  // namespace
