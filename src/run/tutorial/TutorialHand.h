#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class UiRect;
}

// A picture of a hand that acts out a tap or a drag, over and over.
class TutorialHand : public engine::Component {
public:
    enum class AnimationType { Click, Drag };

    // Its pivot is the fingertip.
    engine::Ref<engine::UiRect> hand;
    AnimationType animationType = AnimationType::Click;
    // They may move while the hand plays.
    engine::Ref<engine::Object> dragStartPosition;
    engine::Ref<engine::Object> dragEndPosition;
    float dragDuration = 1.5f;
    float pressScale = 0.7f;
    float normalScale = 1.2f;
    float pressDuration = 0.3f;
    float moveDuration = 0.8f;
    float releaseDuration = 0.4f;

    void SetDragPositions(engine::Ref<engine::Object> start, engine::Ref<engine::Object> end);
    // In screen pixels.
    void SetDragPositions(engine::Vec3 start, engine::Vec3 end);
    void SetAnimationType(AnimationType type);
    void SetDragParameters(float duration, float press, float normal);

private:
    void OnEnable() override { Restart(); }
    void OnDisable() override { Stop(); }
    void Restart();
    void Stop();
    void PlayClick();
    void PlayDrag();
    // 0 is the drag's start and 1 its end.
    engine::Tween Slide(float from, float to, float seconds);

    engine::Tween animation;
};
