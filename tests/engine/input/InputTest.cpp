/*
 * Feeds finger events between frames and checks the touches and the pointer that the next frames
 * report. Moves of one finger within a frame are merged, but the phases of a quick gesture are
 * spread over as many frames as they need. The tests therefore feed first, then step, then look.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public EngineTest {
protected:
    // The first touch's phase in each frame until there is none.
    std::vector<TouchPhase> PhasesToCome() {
        std::vector<TouchPhase> phases;
        // The limit of 10 ends the loop should a touch never go away.
        for (Step(); Input::FirstTouch() && phases.size() < 10; Step()) phases.push_back(Input::FirstTouch()->phase);
        return phases;
    }
};

using enum TouchPhase;

TEST_F(InputTest, GesturesQuickerThanAFrameKeepEveryPhase) {
    Input::FeedDown(0, {10, 10});
    Input::FeedMove(0, {20, 10});
    Input::FeedMove(0, {30, 10});
    Input::FeedUp(0, {30, 10});
    Input::FeedDown(0, {50, 50});
    Input::FeedUp(0, {50, 50});
    // Six events make five phases, as the two moves fall together into one Moved.
    EXPECT_EQ(PhasesToCome(), (std::vector{Began, Moved, Ended, Began, Ended}));
}

TEST_F(InputTest, ACanceledTouchIgnoresWhatItsFingerDoesAfterwards) {
    Input::FeedDown(0, {10, 10});
    Step();
    Input::CancelTouches();
    Input::FeedMove(0, {20, 10});
    Input::FeedUp(0, {20, 10});
    EXPECT_EQ(PhasesToCome(), std::vector{Canceled});
}

TEST_F(InputTest, ThePrimaryButtonFollowsTheOldestFinger) {
    Input::FeedDown(7, {10, 10});
    Step();
    EXPECT_TRUE(Input::PrimaryPressed() && Input::PrimaryHeld());

    Input::FeedDown(2, {90, 90});
    Input::FeedMove(7, {12, 10});
    Input::FeedMove(7, {15, 11});
    Step();
    EXPECT_FALSE(Input::PrimaryPressed());
    // The finger that came first leads, though the other has the lower number. Its two moves count
    // as one, from (10, 10) to (15, 11).
    EXPECT_EQ(Input::PointerPosition(), Vec2(15, 11));
    EXPECT_EQ(Input::FirstTouch()->delta, Vec2(5, 1));

    Input::FeedUp(7, {15, 11});
    Step();
    EXPECT_TRUE(Input::PrimaryReleased() && !Input::PrimaryHeld());
    // A lifted finger is still listed in the frame that reports its end, beside finger 2.
    EXPECT_EQ(Input::Touches().size(), 2u);
}

}  // namespace
