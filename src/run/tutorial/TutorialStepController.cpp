/*
 * Starts a tutorial step, keeps its guides up to date and takes them down again. StartStep sets
 * the active flag and places the guides, Update then redraws the line and watches for a held
 * screen, and CompleteStep or OnDisable ends the step. The active flag is what the rest depends
 * on: it decides whether the line shows and whether a delayed hide of the hand still counts.
 */
#include "run/tutorial/TutorialStepController.h"

#include "engine/input/Input.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"
#include "framework/CameraController.h"
#include "framework/screens/UIManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;
using Corvex::CameraController;

namespace {

constexpr float kLineHeight = 0.2f;

}  // namespace

void TutorialStepController::StartStep() {
    isStepActive = true;
    onStepStarted.Raise();
    if (targetPosCam && CameraController::Instance()) CameraController::Instance()->SetFollowTarget(targetPosCam);
    if (guideCircle) guideCircle->SetActive(true);
    SetHandHidden(false);
    if (unmask) unmask->Owner().SetActive(true);
    MoveToTarget();
    if (stepID == TutorialStepID::Tutorial_Begin || stepID == TutorialStepID::Tap_Build) {
        if (const auto ui = UISystems::UIManager::instance()) ui->UIGameplayCtr->HidePauseButton();
    }
    // Comes after the circle is switched on, because the line leads to the circle only while that
    // is active.
    UpdateGuideLine();
}

void TutorialStepController::CompleteStep() {
    // A second call does nothing, so one start gives at most one completion event.
    if (!isStepActive) return;
    isStepActive = false;
    // First, because the next step may start now and want the camera for itself.
    ReturnCamera();
    onStepCompleted.Raise();
    HideGuides();
}

// The guides stand in the world, and would outlast a step that is taken off the screen unfinished.
void TutorialStepController::OnDisable() {
    // Reads and clears the flag in one go. A step that has already completed stops here, so it
    // cannot take the camera away from the step that followed.
    if (!std::exchange(isStepActive, false)) return;
    ReturnCamera();
    HideGuides();
}

void TutorialStepController::ReturnCamera() {
    if (targetPosCam && CameraController::Instance()) CameraController::Instance()->ResetToDefaultFollow();
}

void TutorialStepController::HideGuides() {
    ForceHideHand();
    if (guideCircle) guideCircle->SetActive(false);
    // This switches the line off only because both callers have cleared isStepActive by now.
    UpdateGuideLine();
}

void TutorialStepController::SetTargetPosition(Ref<Object> target) {
    targetPosition = target;
    if (isStepActive) MoveToTarget();
}

void TutorialStepController::MoveToTarget() {
    if (!targetPosition) return;
    if (guideCircle) guideCircle->SetPosition(targetPosition->Position());
    // Without a screen point the hand and the unmask stay where they are; the circle has already
    // moved, since it is placed in the world.
    const std::optional<Vec2> onScreen = EventSystem::ScreenPointOf(*targetPosition);
    if (onScreen && handPointer) handPointer->SetPosition(Vec3(*onScreen, 0));
    if (onScreen && unmask) unmask->Owner().SetPosition(Vec3(*onScreen, 0));
}

void TutorialStepController::Update() {
    UpdateGuideLine();
    if (isStepActive && enableHandHideOnHold && handPointer) WatchHold();
}

void TutorialStepController::UpdateGuideLine() {
    if (!lineRenderer) return;
    const Ref<Object> goal = guideCircle && guideCircle->IsActive() ? guideCircle : targetPosition;
    lineRenderer->SetEnabled(isStepActive && player && goal);
    if (!lineRenderer->IsEnabled()) return;
    lineRenderer->positions = {Flat(player->Position()) + kUp * kLineHeight,
                               Flat(goal->Position()) + kUp * kLineHeight};
}

void TutorialStepController::WatchHold() {
    if (Input::PrimaryPressed()) {
        // Only one timer may run at a time. With the default delay of 0.1 seconds, a tap released
        // after 0.05 stops the timer and the hand never disappears.
        hold.Stop();
        hold = CallAfter(hideDelay, [this] { HideHand(); });
    } else if (Input::PrimaryReleased()) {
        hold.Stop();
        ShowHand();
    }
}

void TutorialStepController::ShowHand() {
    if (isStepActive && isHandHidden) SetHandHidden(false);
}

void TutorialStepController::HideHand() {
    if (isStepActive) SetHandHidden(true);
}

void TutorialStepController::ForceShowHand() {
    hold.Stop();
    SetHandHidden(false);
}

void TutorialStepController::ForceHideHand() {
    hold.Stop();
    SetHandHidden(true);
}

void TutorialStepController::SetHandHideOnHold(bool enable) {
    enableHandHideOnHold = enable;
    if (enable) return;
    // Update no longer calls WatchHold once the option is off, so the release would go unseen and
    // a hidden hand would stay hidden.
    hold.Stop();
    ShowHand();
}

void TutorialStepController::SetHandHidden(bool hidden) {
    isHandHidden = hidden;
    if (handPointer) handPointer->SetActive(!hidden);
}
