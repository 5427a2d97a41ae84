/*
 * Shows one toast at a time: ShowMessage hands the text to the registered instance, a timer calls
 * OnPanelClick when the time is up, and that fades the panel and hides it.
 */
#include "framework/startup/FloatingMessage.h"

#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "framework/tween/Tween.h"
#include "framework/tween/UiTweenExtensions.h"

using namespace Corvex::QuarnTween;

namespace Corvex {
namespace {
constexpr float kShownSeconds = 2;
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void FloatingMessage::Initialise() {
    *floatingMessage = this;
    windowRectTransform->Owner().SetActive(false);
}

void FloatingMessage::ShowMessage(const std::string& message, float timeMultiplier) {
    // A message sent before Initialise has run is dropped.
    if (*floatingMessage) (*floatingMessage)->Show(message, kShownSeconds * timeMultiplier);
}

void FloatingMessage::Show(const std::string& message, float seconds) {
    // The handle holds either the wait or the fade, and a leftover fade would hide the new
    // message.
    KillActive(animationTweenCase);
    windowRectTransform->Owner().SetActive(true);
    windowCanvasGroup->alpha = 1;
    floatingText->SetText(message);
    // Needs the new text, which sets the label's height. Padding counts on both sides: 40 by 32
    // adds 80 by 64.
    windowRectTransform->SetSize(floatingText->GetRect().Size() + panelPadding * 2.0f);
    // Even a multiplier of 0 leaves 0.3 seconds, so DelayedCall does not take its path that calls
    // back at once.
    animationTweenCase = Tween::DelayedCall(
        this, std::max(seconds, kFadeSeconds), [this] { OnPanelClick(); }, true);
}

void FloatingMessage::OnPanelClick() {
    KillActive(animationTweenCase);
    animationTweenCase = DOFade(*windowCanvasGroup, 0, kFadeSeconds)
                             ->SetUnscaledMode(true)
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete(this, [this] { windowRectTransform->Owner().SetActive(false); });
}

}  // namespace Corvex
