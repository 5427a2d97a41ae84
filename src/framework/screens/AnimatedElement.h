#pragma once

#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Pointer.h"

namespace UISystems {

// Shrinks its element a little for as long as a finger presses it.
class AnimatedElement : public engine::Component, public engine::PointerHandler {
public:
    engine::Ease tweenType = engine::Ease::OutQuad;
    float duration = 0.1f;

    void OnPointerDown(const engine::PointerEvent&) override { ScaleTo(kPressedScale); }
    void OnPointerUp(const engine::PointerEvent&) override { ScaleTo(1); }

private:
    static constexpr float kPressedScale = 0.9f;

    void ScaleTo(float scale) {
        scaling.Kill();
        scaling = engine::Tweens::Scale(Owner(), scale, duration).SetEase(tweenType);
    }

    engine::Tween scaling;
};

}  // namespace UISystems
