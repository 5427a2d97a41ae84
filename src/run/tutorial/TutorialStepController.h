#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "run/tutorial/TutorialStepID.h"

namespace engine {
class LineRenderer;
class UiRect;
}  // namespace engine

// Runs one step from its start to its completion: the hand, the circle on the ground, the line that leads the rider
// there, and the camera. Each of those is optional.
class TutorialStepController : public engine::Component {
public:
    TutorialStepID stepID = TutorialStepID::None;
    engine::Ref<engine::Object> guideCircle;
    engine::Ref<engine::Object> handPointer;
    engine::Ref<engine::UiRect> unmask;
    engine::Ref<engine::Object> targetPosition;
    // What the camera follows while the step runs.
    engine::Ref<engine::Object> targetPosCam;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Object> player;
    // Takes the hand out of the way once the screen has been held for `hideDelay` seconds.
    bool enableHandHideOnHold = true;
    float hideDelay = 0.1f;
    engine::Event<> onStepStarted;
    engine::Event<> onStepCompleted;

    TutorialStepID GetStepID() const { return stepID; }
    bool IsStepActive() const { return isStepActive; }
    void StartStep();
    void CompleteStep();
    void SetTargetPosition(engine::Ref<engine::Object> target);

    // Both only while the step is active.
    void ShowHand();
    void HideHand();
    // Both also end a hold.
    void ForceShowHand();
    void ForceHideHand();
    void SetHandHideOnHold(bool enable);
    void SetHideDelay(float seconds) { hideDelay = seconds; }

private:
    void Update() override;
    void OnDisable() override;
    void MoveToTarget();
    void UpdateGuideLine();
    void WatchHold();
    void SetHandHidden(bool hidden);
    void ReturnCamera();
    void HideGuides();

    bool isStepActive = false;
    bool isHandHidden = false;
    engine::RoutineHandle hold;
};
