#include "playtest/bot/Lessons.h"

#include "playtest/Driver.h"
#include "playtest/Hand.h"

namespace playtest {
namespace {

// A ride is made of many short pulls.
constexpr int kMostGestures = 200;
constexpr float kHandSeconds = 5;
// One step may start a moment after the last has ended.
constexpr float kPauseBetweenSteps = 0.3f;

}  // namespace

void FollowLessons(Driver& driver) {
    for (int gesture = 0; gesture < kMostGestures; ++gesture) {
        if (!driver.WaitUntil([] { return IsTutorialBusy() || ReadHand(); }, kPauseBetweenSteps)) return;
        FollowHand(driver, kHandSeconds);
    }
    throw Failure("the tutorial does not come to an end; touchable are " + ListNames(driver.Targets()));
}

}  // namespace playtest
