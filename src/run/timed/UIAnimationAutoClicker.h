#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

// The hammer that is seen tapping the clicker's button for the player.
class UIAnimationAutoClicker : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Animator> _animatorHamer;
    engine::Ref<engine::Animator> _animatorClicker;

    // Shows it at that many taps a second.
    void Setup(float speed);
    void Disable();
    void ResetAnimation();

private:
    void Start() override { Disable(); }
    engine::List<engine::Ref<engine::Animator>> Animators() const;
};
