/*
 * Animates short pop-up texts in three styles: a tilted hit, a drifting text and an upgrade notice
 * with an icon. Activate sets the text and starts the tweens, and the last step calls Finish,
 * which deactivates the object instead of destroying it. Tweens go through Track, so that
 * OnDisable can stop them however the object is switched off.
 */
#include "framework/effects/FloatingTextBehaviours.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Utils.h"
#include "framework/tween/TweenExtensions.h"
#include "framework/tween/UiTweenExtensions.h"

using namespace engine;
using namespace Corvex::QuarnTween;

namespace Corvex::Combat {
namespace {

constexpr float kHitPitch = 45;
constexpr float kHitTilt = 18;
constexpr float kHitScatter = 0.5f;
constexpr float kHitRise = 0.15f;
constexpr float kHitRiseTimeFactor = 1.5f;

}  // namespace

void FloatingTextBehaviour::Wake() {
    // Must be read before any Activate, since each of them overwrites the object's scale and later
    // animates back to this one.
    defaultScale = Owner().LocalScale();
}

void FloatingTextBehaviour::OnDisable() {
    // Emptying the list before the loop means that nothing done by a kill can disturb the
    // iteration, and the next activation starts without old handles.
    for (const TweenCase::Handle& tween : std::exchange(running, {})) KillActive(tween);
}

TweenCase::Handle FloatingTextBehaviour::Track(TweenCase::Handle tween) {
    running.Add(tween);
    return tween;
}

void FloatingTextBehaviour::Finish() {
    Owner().SetActive(false);
}

void FloatingTextHitBehaviour::Activate(const std::string& text, float extraScale) {
    floatingText->SetText(text);
    Owner().SetLocalScale(defaultScale * scale * extraScale);
    Owner().SetLocalRotation(Euler(kHitPitch, 0, Random::Range(0, 2) == 0 ? kHitTilt : -kHitTilt));
    Track(QuarnTween::Tween::DelayedCall(this, delay, [this] { Settle(); }));
    // Scatters the text around where the caller placed it, so the object must be positioned before
    // Activate. Settle reads the position after the delay and so rises from the scattered spot.
    Owner().SetPosition(::Utils::GetRandomPositionAround(Owner().Position(), kHitScatter));
}

void FloatingTextHitBehaviour::Settle() {
    // The countdown to Finish begins when the tilt has straightened, after `time`. The rise below
    // takes 1.5 times as long, so a disableDelay under half of `time` cuts it short.
    Track(DOLocalRotate(Owner(), Euler(kHitPitch, 0, 0), time))->SetEasing(easing)->OnComplete(this, [this] {
        Track(QuarnTween::Tween::DelayedCall(this, disableDelay, [this] { Finish(); }));
    });
    Track(DOScale(Owner(), defaultScale, scaleTime))->SetEasing(scaleEasing);
    Track(DOMoveY(Owner(), Owner().Position().y + kHitRise, time * kHitRiseTimeFactor))->SetEasing(easing);
}

void FloatingTextFollowBehaviour::Activate(const std::string& text, float /*scale*/) {
    floatingText->SetText(text);
    Owner().SetLocalScale(0);
    Track(DOScale(Owner(), defaultScale, scaleTime))->SetEasing(scaleEasing);
    // The end point is fixed from the position at this moment. The end of the move hides the text,
    // even if the scaling has not finished.
    Track(DOMove(Owner(), Owner().Position() + offset, time))->SetEasing(easing)->OnComplete(this, [this] {
        Finish();
    });
}

void FloatingTextUpgradesBehaviour::Activate(const std::string& text, float /*scale*/) {
    floatingText->SetText(text);
    // Drops the target of an earlier use, so FixToTarget has to be called after Activate, not
    // before.
    targetTransform = nullptr;
    // The fade leaves alpha at 0 and the move leaves the container displaced, so both are put back
    // before the object is shown again.
    containerCanvasGroup->alpha = 1;
    containerTransform->SetLocalPosition(kZero);
    Owner().SetLocalScale(0);
    Track(DOScale(Owner(), defaultScale, scaleTime))->SetCurveEasing(scaleAnimationCurve);
    Track(DOFade(*containerCanvasGroup, 0, fadeTime))->SetEasing(fadeEasing);
    // The container moves, not the owner, because LateUpdate overwrites the owner's position every
    // frame while a target is set.
    Track(DOLocalMove(*containerTransform, offset, time))->SetEasing(easing)->OnComplete(this, [this] { Finish(); });
}

void FloatingTextUpgradesBehaviour::SetIconAndColor(Shared<Sprite> icon, Color color) {
    iconImage->sprite = std::move(icon);
    floatingText->color = color;
}

void FloatingTextUpgradesBehaviour::FixToTarget(Object& target, Vec3 offsetFromTarget) {
    targetTransform = target;
    targetOffset = offsetFromTarget;
}

void FloatingTextUpgradesBehaviour::LateUpdate() {
    if (targetTransform) Owner().SetPosition(targetTransform->Position() + targetOffset);
}

}  // namespace Corvex::Combat
