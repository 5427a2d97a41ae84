#include "playtest/bot/Lessons.h"

#include "playtest/Driver.h"
#include "playtest/Hand.h"

namespace playtest {
namespace {

// A ride is made of many short pulls.
constexpr int kMostGestures = 200;
constexpr float kHandSeconds = 5;
// In pixels.
constexpr float kOnTheButton = 30;
// One step may start a moment after the last has ended.
constexpr float kPauseBetweenSteps = 0.3f;

// The last step of a building lesson leaves the player free to do more before the wave.
bool OnlyPointsAtFight(Driver& driver) {
    driver.WaitUntil([] { return ReadHand() || !IsTutorialBusy(); }, kHandSeconds);
    const std::optional<HandGesture> hand = ReadHand();
    return hand && !hand->to && driver.CanTouch("Reroll") && driver.CanTouch("Fight") &&
           engine::Distance(hand->from, driver.Locate("Fight")) < kOnTheButton;
}

}  // namespace

void FollowLessons(Driver& driver) {
    for (int gesture = 0; gesture < kMostGestures; ++gesture) {
        if (!driver.WaitUntil(IsTutorialBusy, kPauseBetweenSteps) || OnlyPointsAtFight(driver)) return;
        FollowHand(driver, kHandSeconds);
    }
    throw Failure("the tutorial does not come to an end; touchable are " + ListNames(driver.Targets()));
}

}  // namespace playtest
