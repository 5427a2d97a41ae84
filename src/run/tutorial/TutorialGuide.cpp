/*
 * Fits a step's hand, spotlight, words and lock opening to its cue, on enabling and again in each
 * LateUpdate. Refresh asks for the cue once and passes that same one on, so the parts agree within
 * a frame. The cue also decides which controls the player has: the joystick for a ride, the pieces
 * for a drag. Disabling the guide gives both back.
 */
#include "run/tutorial/TutorialGuide.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Spotlight.h"
#include "framework/screens/UIManager.h"
#include "run/tutorial/TutorialHand.h"

using namespace engine;
using Gesture = TutorialCue::Gesture;

namespace {

constexpr float kDim = 0.62f;
// The rider and his way must stay easy to see.
constexpr float kRideDim = 0.3f;
constexpr float kCornerRadius = 44;
// Nearer the screen's foot than this, in canvas units, the hand points down at its target.
constexpr float kRoomForHand = 230;
constexpr float kPointingDown = 165;

}  // namespace

std::optional<TutorialCue> TutorialGuide::Cue() const {
    return *UISystems::UIManager::gameState == screen ? findCue() : std::nullopt;
}

bool TutorialGuide::IsWaiting() const {
    const std::optional<TutorialCue> cue = Cue();
    return cue && cue->gesture == Gesture::Wait;
}

void TutorialGuide::Refresh() {
    const std::optional<TutorialCue> cue = Cue();
    group->alpha = cue ? 1 : 0;
    OpenLock(cue);
    // OpenLock has already run, so a guide that stands aside leaves no hole in the lock behind.
    if (!cue) return Admit(true, true);
    words->SetText(cue->text);
    words->Owner().Parent()->SetActive(!cue->text.empty());
    ShowHand(*cue);
    if (overlay) ShowOverlay(*cue);
    Admit(cue->gesture == Gesture::Ride, cue->gesture == Gesture::Drag);
}

// No Refresh follows once the guide is off, so whatever the last cue withheld must be handed back
// here.
void TutorialGuide::OnDisable() {
    if (lockOpening) lockOpening->Owner().SetActive(false);
    if (joystick) joystick->SetActive(true);
    if (pieceInput) pieceInput->SetEnabled(true);
}

void TutorialGuide::ShowHand(const TutorialCue& cue) {
    handGroup->alpha = cue.gesture == Gesture::Wait || inputLock->IsActive() ? 0 : 1;
    hand->Owner().SetPosition(Vec3(cue.from, 0));
    // The hand's tween reads these marks as it moves, so it follows them without a restart.
    hand->dragStartPosition->SetPosition(Vec3(cue.from, 0));
    hand->dragEndPosition->SetPosition(Vec3(cue.to, 0));
    for (const Ref<Object>& mark : dragMarks) mark->SetActive(cue.gesture == Gesture::Drag);

    // The cue is in pixels and the limit in canvas units: at a scale of 2 the hand turns over
    // below 460 pixels.
    const bool isCramped = cue.from.y < kRoomForHand * Canvas::ScreenScale();
    hand->hand->Owner().SetLocalEulerAngles({0, 0, isCramped ? kPointingDown : 0});
    using enum TutorialHand::AnimationType;
    // Setting the type restarts the animation, so doing it every frame would hold the hand at its
    // beginning.
    if (const auto type = cue.gesture == Gesture::Tap ? Click : Drag; type != hand->animationType) {
        hand->SetAnimationType(type);
    }
}

void TutorialGuide::ShowOverlay(const TutorialCue& cue) {
    const bool rides = cue.gesture == Gesture::Ride;
    const bool waits = cue.gesture == Gesture::Wait;
    overlay->SetAlpha(waits ? 0 : rides ? kRideDim : kDim);
    overlay->blocksTouches = !rides;
    if (rideCovers) rideCovers->SetActive(rides);

    UiRect& hole = *overlay->hole;
    const Vec2 size = cue.focus.Size() / Canvas::ScreenScale();
    hole.Owner().SetActive(!waits);
    hole.SetSize(size);
    hole.Owner().SetPosition(Vec3(cue.focus.Center(), 0));
    // Roundness is the radius as a share of half the shorter side: a hole 176 by 300 gets 88 / 176
    // = 0.5.
    overlay->roundness = rides || waits ? 1 : 2 * kCornerRadius / std::min(size.x, size.y);
}

void TutorialGuide::OpenLock(const std::optional<TutorialCue>& cue) {
    if (!lockOpening) return;
    // A ride may begin anywhere, and a wait asks for nothing.
    const bool opens = cue && (cue->gesture == Gesture::Tap || cue->gesture == Gesture::Drag);
    lockOpening->Owner().SetActive(opens);
    if (!opens) return;
    lockOpening->SetSize(cue->focus.Size() / Canvas::ScreenScale());
    lockOpening->Owner().SetPosition(Vec3(cue->focus.Center(), 0));
}

void TutorialGuide::Admit(bool riding, bool dragging) {
    if (joystick) joystick->SetActive(riding);
    // A piece that is in the air must still be able to land.
    if (pieceInput && (dragging || Input::Touches().empty())) pieceInput->SetEnabled(dragging);
}
