/*
 * Moves the element across its parent in one sequence that ends by deactivating it. Each crossing
 * works out the off-screen distance afresh, so it follows the parent's current width.
 */
#include "framework/screens/SliderTextAnimation.h"

#include "engine/scene/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {
constexpr float kStartDelay = 1;
}

void SliderTextAnimation::InitPosition() {
    const Ref<UiRect> parent = Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
    if (!parent) return;
    UiRect& rect = UiRect::Of(Owner());
    const Vec3 scale = Owner().LocalScale();
    Owner().SetLocalScale({sliderScale, scale.y, scale.z});
    // With the defaults, a parent 1000 wide and an element 400 wide give 1200 + 220 = 1420.
    endX = offsetRatio * parent->Width() + rect.Width() * sliderScale / 2;
    rect.SetAnchoredPosition({-endX, startY});
}

void SliderTextAnimation::StartAnimation() {
    Tweens::DelayedCall(this, kStartDelay, [this] { Cross(); });
}

void SliderTextAnimation::Cross() {
    // The end of an earlier crossing would switch this one off halfway.
    crossing.Kill();
    Owner().SetActive(true);
    // OnEnable parks the element too, but one that is already active is not enabled again, so it
    // is parked here in either case.
    InitPosition();
    UiRect& rect = UiRect::Of(Owner());
    crossing = Sequence(this)
                   .Append(Tweens::AnchoredMove(rect, {0, startY}, durationPhase1).SetEase(Ease::OutBack))
                   .AppendInterval(durationPhase2)
                   .Append(Tweens::AnchoredMove(rect, {endX, startY}, durationPhase3).SetEase(Ease::InQuad))
                   .OnComplete([this] { Owner().SetActive(false); });
}
