/*
 * Plays the pop-in in two stages that share one tween handle: the element is hidden at once, by
 * scale or by position, and after the delay a sequence brings it in. Killing that handle stops
 * whichever stage is running, so a replay starts from the hidden state.
 */
#include "framework/screens/PopOut.h"

#include "engine/core/Screen.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

constexpr float kSwellSeconds = 0.5f;
constexpr float kRiseSeconds = 0.4f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kScreensBelow = 1.5f;

// In canvas units, so that the jump looks the same at every resolution.
float ScreenHeight() {
    return Screen::Size().y / Canvas::ScreenScale();
}

}  // namespace

void PopOut::Wake() {
    // PlayShowAnim moves the element away, so the place to land on has to be read beforehand.
    if (!inplace) oldPos = UiRect::Of(Owner()).AnchoredPosition();
}

void PopOut::OnEnable() {
    if (playEnable) PlayShowAnim();
}

void PopOut::PlayShowAnim() {
    step.Kill();
    if (inplace) {
        Owner().SetLocalScale(0);
    } else {
        UiRect::Of(Owner()).SetAnchoredY(-kScreensBelow * ScreenHeight());
    }
    step = Tweens::DelayedCall(this, delay, [this] { inplace ? Swell() : JumpUp(); });
}

void PopOut::Swell() {
    // With the default threshold the scale starts at about 0.83, grows to 1.2 and settles at 1.
    Owner().SetLocalScale(1 / threshold);
    step = Sequence(this)
               .Append(Tweens::Scale(Owner(), threshold, kSwellSeconds))
               .Append(Tweens::Scale(Owner(), 1, kSwellSeconds))
               .SetUnscaled();
}

void PopOut::JumpUp() {
    UiRect& rect = UiRect::Of(Owner());
    // On a canvas 1800 units high with the default height of 9, it rises to 200 above its resting
    // place, then drops back.
    step = Sequence(this)
               .Append(Tweens::AnchoredMoveY(rect, oldPos.y + ScreenHeight() / height, kRiseSeconds))
               .Append(Tweens::AnchoredMoveY(rect, oldPos.y, kSettleSeconds))
               .SetUnscaled();
}
