/*
 * Widens the cut-out around its target on enabling, holds it, then closes it in and raises
 * onUnmaskSequenceComplete. Without a cut-out the event comes at once, inside OnEnable, so
 * listeners must subscribe before the object is switched on. Disabling stops the motion and
 * restores the size.
 */
#include "run/tutorial/TutorialStep.h"

#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr float kWideScale = 50;
constexpr float kWidenSeconds = 0.1f;
constexpr float kCloseInSeconds = 1.3f;

}  // namespace

void TutorialStep::Wake() {
    if (unmask) initialScale = unmask->Owner().LocalScale();
}

void TutorialStep::OnEnable() {
    if (overlay) overlay->Owner().SetActive(true);
    if (!unmask) return onUnmaskSequenceComplete.Raise();

    Object& cutOut = unmask->Owner();
    cutOut.SetLocalScale(initialScale);
    // A _timerWait of 0.6 gives 0.1 + 0.6 + 1.3 = 2 seconds until the event.
    Sequence(cutOut)
        .Append(Tweens::Scale(cutOut, initialScale * kWideScale, kWidenSeconds))
        .AppendInterval(_timerWait)
        .Append(Tweens::Scale(cutOut, initialScale, kCloseInSeconds))
        .SetEase(Ease::OutQuad)
        .SetOwner(this)
        .OnComplete([this] { onUnmaskSequenceComplete.Raise(); });
}

void TutorialStep::OnDisable() {
    if (overlay) overlay->Owner().SetActive(false);
    if (!unmask) return;
    Tweens::Kill(unmask->Owner());
    unmask->Owner().SetLocalScale(initialScale);
}

void TutorialStep::OnClickableAreaClicked() {
    Owner().SetActive(false);
}
