/*
 * Shows and hides the hammer through the canvas group's alpha, and keeps its animators enabled
 * only while it is shown. The methods reach the animators through one list that leaves out unset
 * references, so either may be missing. The canvas group has no such check and must be set.
 */
#include "run/timed/UIAnimationAutoClicker.h"

#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

List<Ref<Animator>> UIAnimationAutoClicker::Animators() const {
    List<Ref<Animator>> animators{_animatorHamer, _animatorClicker};
    animators.RemoveAll([](const Ref<Animator>& animator) { return !animator; });
    return animators;
}

void UIAnimationAutoClicker::Setup(float speed) {
    for (const Ref<Animator>& animator : Animators()) {
        animator->SetEnabled(true);
        animator->speed = speed;
    }
    _canvasGroup->alpha = 1;
}

void UIAnimationAutoClicker::Disable() {
    _canvasGroup->alpha = 0;
    for (const Ref<Animator>& animator : Animators()) animator->SetEnabled(false);
}

void UIAnimationAutoClicker::ResetAnimation() {
    for (const Ref<Animator>& animator : Animators()) animator->Rebind();
}
