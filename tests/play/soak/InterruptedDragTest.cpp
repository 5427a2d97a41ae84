/*
 * Breaks off a drag in the middle, by lost touches, a trip to the background or a new window size,
 * and checks that the game ends up as if the drag had been given up. The same three tests, for a
 * shop piece, a card and the rider, run once for each interruption. Each then repeats the action
 * undisturbed, to show that no half-finished drag is left behind.
 */
#include "combat/avatar/OstrelPlayerController.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Find.h"
#include "support/CardsTest.h"

using namespace engine;

namespace {

struct Interruption {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to, so the table can be
    // constexpr.
    void (*happen)(Application&);
};

constexpr Interruption kInterruptions[] = {
    {"FocusLost", [](Application&) { Input::CancelTouches(); }},
    {"Minimised",
     [](Application& app) {
         app.SetBackground(true);
         app.SetBackground(false);
     }},
    {"Shrunk",
     [](Application&) {
         Screen::SetSize({300, 700});
     }},
    {"TurnedWide",
     [](Application&) {
         Screen::SetSize({1920, 1080});
     }},
};

class InterruptedDragTest : public CardsTest, public testing::WithParamInterface<Interruption> {
protected:
    // The finger goes down at one point, and is at the other when the window changes. It lifts where it is.
    void DragAndInterrupt(Vec2 from, Vec2 to) {
        game->Press(from);
        game->Slide(to, 10);
        // Happens with the finger still down. The three frames after it let the game react before
        // the lift arrives.
        GetParam().happen(game->App());
        game->Step(3);
        game->Release();
        game->Wait(1);
    }
};

TEST_P(InterruptedDragTest, APieceGoesBackUnpaidAndCanStillBeBought) {
    Play(Waves(1));
    game->Wait(3);
    const int gold = Level().PlayerCurrency();
    const Ref<Object> piece = FindObject("Shop0Piece");
    const Vec3 stall = piece->Position();
    DragAndInterrupt(game->Locate("Shop0Piece"), {30, 600});
    EXPECT_LT(Distance(piece->Position(), stall), 0.01f);
    EXPECT_EQ(Level().PlayerCurrency(), gold);

    game->Drag("Shop0Piece", "Tile_1_1");
    game->Wait(0.5f);
    EXPECT_TRUE(game->CanTouch("Piece_1_1"));
}

TEST_P(InterruptedDragTest, ACardGoesBackToTheBeltAndCanStillBeBinned) {
    Deal({Hero(1), Hero(2)});
    DragAndInterrupt(PointOf(0), {30, 600});
    // The order counts too: the card has to return to its place ahead of the other.
    EXPECT_EQ(Ids(), "0100 0200");
    EXPECT_FALSE(Belt().cardEraseArea->Owner().IsActive());

    Bin(0);
    EXPECT_EQ(Ids(), "0200");
}

TEST_P(InterruptedDragTest, TheRiderStopsAndCanStillBeSteered) {
    Play(Waves(1));
    const Object& rider = Level().playerController->Owner();
    DragAndInterrupt({270, 700}, {370, 700});
    const Vec3 stop = rider.Position();
    // Shows that the drag did move him, as a rider who never started would pass the checks below.
    EXPECT_GT(stop.x, 0);
    game->Wait(1);
    EXPECT_EQ(rider.Position(), stop);

    game->Stick({-1, 0}, 0.5f);
    EXPECT_LT(rider.Position().x, stop.x - 1);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Window, InterruptedDragTest, testing::ValuesIn(kInterruptions),
                         [](const auto& test) { return test.param.name; });

}  // namespace
