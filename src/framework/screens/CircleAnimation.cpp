/*
 * Drives scale and alpha from one looping 0-to-1 tween, computing each step from the resting
 * values captured on waking, so that repeated loops do not add up.
 */
#include "framework/screens/CircleAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;

void CircleAnimation::Wake() {
    restScale = Owner().LocalScale();
    if (!circleSprite) circleSprite = Owner().Get<SpriteRenderer>();
    if (circleSprite) restColor = circleSprite->color;
}

void CircleAnimation::OnEnable() {
    pulse = Tweens::Value(this, 0.0f, 1.0f, duration, [this](float progress) { Show(progress); }).SetLoops(kForever);
}

void CircleAnimation::OnDisable() {
    pulse.Kill();
    Show(0);
}

// With the default maxScale and minAlpha, progress 0.5 gives twice the resting scale and half the
// resting alpha.
void CircleAnimation::Show(float progress) {
    Owner().SetLocalScale(restScale * Lerp(1.0f, maxScale, progress));
    if (circleSprite) circleSprite->color = restColor.WithAlpha(Lerp(restColor.a, minAlpha, progress));
}
