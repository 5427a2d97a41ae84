/*
 * Runs the curtain as one sequence: both panels slide to 0, wait, then slide back while the group
 * fades out. With the default durations that takes 0.5 + 1 + 0.5 = 2 seconds.
 */
#include "framework/screens/UILoading.h"

#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

void UILoading::Wake() {
    UiRect::Of(*_left).SetAnchoredX(_leftOffset);
    UiRect::Of(*_right).SetAnchoredX(_rightOffset);
}

void UILoading::ShowLoading() {
    sequence.Kill();
    // The previous run ended with the group faded to 0, so its alpha is restored before the panels
    // close.
    _canvasGroup->alpha = 1;
    sequence = Sequence(this)
                   .Append(Slide(*_left, 0))
                   .Join(Slide(*_right, 0))
                   .AppendInterval(_waitDuration)
                   .Append(Slide(*_left, _leftOffset))
                   .Join(Slide(*_right, _rightOffset))
                   .Join(Tweens::Fade(*_canvasGroup, 0, _animationDuration));
}

Tween UILoading::Slide(Object& panel, float x) const {
    return Tweens::AnchoredMoveX(UiRect::Of(panel), x, _animationDuration).SetEase(_easeType);
}
