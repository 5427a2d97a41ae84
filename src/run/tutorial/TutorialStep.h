#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class UiRect;
}  // namespace engine

// Shows a step's overlay, and closes its cut-out in on the target to draw the eye there.
class TutorialStep : public engine::Component {
public:
    engine::Ref<engine::Image> overlay;
    // Optional.
    engine::Ref<engine::UiRect> unmask;
    // Seconds that the cut-out stays wide.
    float _timerWait = 0;
    // Optional. While this says no, a lesson that has not reached the step yet does not go on to it.
    std::function<bool()> canBeFinished;
    engine::Event<> onUnmaskSequenceComplete;

    void OnClickableAreaClicked();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Vec3 initialScale{1};
};
