/*
 * Shows a unit's health on a floating panel driven by three tweens: the trailing mask, the panel's
 * fade and the countdown to hiding. `Initialise` has to run first, as it binds the target and
 * leaves the panel transparent; `OnHealthChanged` then redraws and shows it. `isPanelActive` tells
 * whether the panel is shown or fading in, and `isDisabled` makes health changes go unseen until
 * `EnableBar` or a new `Initialise`.
 */
#include "combat/HealthbarBehaviour.h"

#include "combat/IHealth.h"
#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

void HealthbarBehaviour::Initialise(Ref<Object> parent, Ref<IHealth> target, bool alwaysShown, Vec3 defaultOffset,
                                    int unitLevel, bool special) {
    targetHealth = target;
    parentTransform = parent;
    // A default taken once stays, since the offset is then no longer zero at the next call.
    if (healthbarOffset == kZero) healthbarOffset = defaultOffset;
    level = unitLevel;
    showAlways = alwaysShown;
    isPanelActive = false;
    isDisabled = false;

    healthBarTransform->SetActive(true);
    healthFillImage->color = special ? specialHealthbarColor : standartHealthbarColor;
    shieldImage->color = special ? specialShieldColor : standartShieldColor;
    Redraw();
    healthBarCanvasGroup->alpha = 0;
    isInitialised = true;
}

void HealthbarBehaviour::LateUpdate() {
    if (!isInitialised || !parentTransform) return;
    healthBarTransform->SetPosition(parentTransform->Position() + healthbarOffset);
    if (const Ref<Camera> camera = Camera::Main()) healthBarTransform->SetRotation(camera->Owner().Rotation());
}

void HealthbarBehaviour::OnHealthChanged() {
    if (isDisabled || !targetHealth) return;
    healthFillImage->fillAmount = HealthShare();
    // A new hit restarts the trail from wherever the mask stands.
    maskTween.Kill();
    maskTween = Tweens::FillAmount(*maskFillImage, HealthShare(), kMaskTime);
    healthText->SetText(ToFixedText(targetHealth->CurrentHealth(), 0));
    ShowPanel();
}

void HealthbarBehaviour::DisableBar() {
    if (isDisabled) return;
    isDisabled = true;
    StopTweens();
    if (Owner().IsActiveInHierarchy()) FadeOut().OnComplete([this] { healthBarTransform->SetActive(false); });
}

void HealthbarBehaviour::EnableBar() {
    isDisabled = false;
    healthBarTransform->SetActive(true);
    // `FadeOut` cleared `isPanelActive`, so a fade begun by `DisableBar` is replaced here by a
    // fade-in.
    ShowPanel();
}

// There is no early return, so this also cuts short the fade of `DisableBar`.
void HealthbarBehaviour::ForceDisable() {
    isDisabled = true;
    isPanelActive = false;
    StopTweens();
    healthBarCanvasGroup->alpha = 0;
    healthBarTransform->SetActive(false);
}

void HealthbarBehaviour::Destroy() {
    StopTweens();
    if (healthBarTransform) healthBarTransform->Destroy();
}

float HealthbarBehaviour::HealthShare() const {
    const float maximum = targetHealth->MaxHealth();
    return maximum > 0 ? targetHealth->CurrentHealth() / maximum : 0;
}

void HealthbarBehaviour::Redraw() {
    healthFillImage->fillAmount = maskFillImage->fillAmount = HealthShare();
    shieldImage->Owner().SetActive(level != kNoLevel);
    healthText->SetText(level == kNoLevel ? ToFixedText(targetHealth->CurrentHealth(), 0) : ToText(level));
}

void HealthbarBehaviour::ShowPanel() {
    // Further hits while the panel is shown only restart the countdown: with a delay of 2 s, hits
    // at 0 and 1.5 s start the fade-out at 3.5 s.
    if (!std::exchange(isPanelActive, true)) {
        panelTween.Kill();
        panelTween = Tweens::Fade(*healthBarCanvasGroup, 1, kFadeInTime);
    }
    autoHideTween.Kill();
    if (!showAlways) autoHideTween = Tweens::DelayedCall(this, hideDelay, [this] { FadeOut(); });
}

Tween HealthbarBehaviour::FadeOut() {
    // Cleared as the fade begins, so a hit during it brings the panel back.
    isPanelActive = false;
    panelTween.Kill();
    return panelTween = Tweens::Fade(*healthBarCanvasGroup, 0, fadeOutDuration).SetOwner(this);
}

void HealthbarBehaviour::StopTweens() {
    maskTween.Kill();
    panelTween.Kill();
    autoHideTween.Kill();
}
