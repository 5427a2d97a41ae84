#include "playtest/Hand.h"

#include "engine/scene/Find.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiView.h"
#include "playtest/Driver.h"
#include "run/tutorial/TutorialGuide.h"
#include "run/tutorial/TutorialHand.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStepController.h"

namespace playtest {
namespace {

using namespace engine;

// A hand is on the move while a page slides or the camera glides. In pixels a frame, and seconds.
constexpr float kStill = 0.25f;
constexpr float kLongestSettling = 3;
constexpr int kSlideFrames = 12;
// Long enough for the joystick to take the rider about a metre.
constexpr float kHoldSeconds = 0.15f;

std::optional<HandGesture> ReadStillHand(Driver& driver) {
    std::optional<HandGesture> hand;
    driver.WaitUntil(
        [&hand] {
            const std::optional<HandGesture> before = std::exchange(hand, ReadHand());
            return !hand || (before && Distance(before->from, hand->from) < kStill);
        },
        kLongestSettling);
    return hand;
}

}  // namespace

std::optional<HandGesture> ReadHand() {
    for (const Ref<TutorialHand>& hand : FindAll<TutorialHand>()) {
        if (!GroupState::Of(hand->Owner()).IsVisible()) continue;
        if (hand->animationType == TutorialHand::AnimationType::Click) return HandGesture{hand->Owner().Position(), {}};
        return HandGesture{hand->dragStartPosition->Position(), hand->dragEndPosition->Position()};
    }
    return std::nullopt;
}

bool IsTutorialBusy() {
    const Ref<TutorialManager> manager = TutorialManager::instance();
    const Ref<TutorialStepController> step = manager ? manager->CurrentStepController() : nullptr;
    if (!step || !step->Owner().IsActive()) return false;
    // A step that waits until the player can do it shows nothing, and leaves everything free. So do words alone in a
    // step that has no overlay.
    const Ref<TutorialGuide> guide = step->Owner().Get<TutorialGuide>();
    if (guide && !guide->overlay && guide->IsWaiting()) return false;
    return !guide || guide->group->alpha > 0 || manager->_lockObj->Owner().IsActive();
}

bool FollowHand(Driver& driver, float patience) {
    if (!driver.WaitUntil([] { return ReadHand().has_value(); }, patience)) return false;
    const std::optional<HandGesture> hand = ReadStillHand(driver);
    if (!hand) return false;
    if (!hand->to) {
        driver.TapAt(hand->from);
        return true;
    }
    driver.Press(hand->from);
    driver.Slide(*hand->to, kSlideFrames);
    driver.Wait(kHoldSeconds);
    driver.Release();
    return true;
}

}  // namespace playtest
