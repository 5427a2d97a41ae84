/*
 * Plays one endless tween on the hand's picture, a pulse for a tap or a round trip for a drag.
 * Restart is the one way in: enabling and the setters lead to it, and it stops the old tween
 * before it picks the new one. While the component is disabled a setter starts nothing, and its
 * values wait for the next enabling.
 */
#include "run/tutorial/TutorialHand.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

constexpr float kPulseSeconds = 0.5f;
// Shares of a drag's duration.
constexpr float kPressShare = 0.2f;
constexpr float kMoveShare = 0.5f;
constexpr float kReleaseShare = 0.3f;

}  // namespace

void TutorialHand::SetDragPositions(Ref<Object> start, Ref<Object> end) {
    dragStartPosition = start;
    dragEndPosition = end;
    Restart();
}

void TutorialHand::SetDragPositions(Vec3 start, Vec3 end) {
    const auto mark = [](const char* name, Vec3 point) -> Object& {
        Object& marker = Object::Create(name);
        marker.SetPosition(point);
        return marker;
    };
    Object& from = mark("DragStartPosition", start);
    SetDragPositions(from, mark("DragEndPosition", end));
}

void TutorialHand::SetAnimationType(AnimationType type) {
    animationType = type;
    Restart();
}

void TutorialHand::SetDragParameters(float duration, float press, float normal) {
    dragDuration = duration;
    pressScale = press;
    normalScale = normal;
    // The shares add up to the duration, but the way back takes moveDuration again: for 2 seconds
    // the parts are 0.4, 1.0 and 0.6, and a loop lasts 3.
    pressDuration = kPressShare * duration;
    moveDuration = kMoveShare * duration;
    releaseDuration = kReleaseShare * duration;
    if (animationType == AnimationType::Drag) Restart();
}

void TutorialHand::Stop() {
    animation.Kill();
    if (hand) Tweens::Kill(hand->Owner());
}

void TutorialHand::Restart() {
    Stop();
    if (!IsActiveAndEnabled() || !hand) return;
    if (animationType == AnimationType::Click) return PlayClick();
    if (dragStartPosition && dragEndPosition) return PlayDrag();
    LOG_WARNING("Drag positions not set! Using default click animation.");
    PlayClick();
}

void TutorialHand::PlayClick() {
    // A drag that was cut short leaves it anywhere, at any size.
    hand->SetAnchoredPosition({});
    hand->Owner().SetLocalScale(1);
    // Swings between 1 and normalScale, half a second each way.
    animation = Tweens::Scale(hand->Owner(), normalScale, kPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
}

void TutorialHand::PlayDrag() {
    Object& picture = hand->Owner();
    picture.SetLocalScale(normalScale);
    // Sliding from 0 to 0 holds the hand on the start while it presses, and brings it there after
    // a tap. With the default durations a loop takes 0.3 + 0.8 + 0.4 + 0.8 = 2.3 seconds.
    animation = Sequence(picture)
                    .Append(Tweens::Scale(picture, pressScale, pressDuration))
                    .Join(Slide(0, 0, pressDuration))
                    .Append(Slide(0, 1, moveDuration))
                    .Append(Tweens::Scale(picture, normalScale, releaseDuration))
                    .Append(Slide(1, 0, moveDuration))
                    .SetLoops(kForever)
                    .SetOwner(this);
}

Tween TutorialHand::Slide(float from, float to, float seconds) {
    const auto place = [this](float share) {
        hand->Owner().SetPosition(Lerp(dragStartPosition->Position(), dragEndPosition->Position(), share));
    };
    return Tweens::Value(hand->Owner(), from, to, seconds, place).SetEase(Ease::InOutQuad);
}
