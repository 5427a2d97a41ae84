#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

// A curtain of two panels that closes over a change of screen and opens again.
class UILoading : public engine::Component {
public:
    engine::Ref<engine::Object> _left;
    engine::Ref<engine::Object> _right;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _animationDuration = 0.5f;
    float _waitDuration = 1;
    engine::Ease _easeType = engine::Ease::OutBack;
    // Where the panels rest while the curtain is open.
    float _leftOffset = -500;
    float _rightOffset = 500;

    // Starts over from wherever the panels are.
    void ShowLoading();

private:
    void Wake() override;

    engine::Tween Slide(engine::Object& panel, float x) const;

    engine::Tween sequence;
};
