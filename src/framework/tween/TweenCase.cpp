#include "framework/tween/TweenCase.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/tween/Tween.h"

using namespace engine;

namespace Corvex::QuarnTween {
namespace {

// Adding up frame times in floats falls a hair short of a whole duration, which must not cost a frame.
constexpr float kRoundingSlack = 1e-5f;

}  // namespace

TweenCase::Handle TweenCase::StartTween() {
    Tween::AddTween(Self(), tweenType);
    return Self();
}

TweenCase::Handle TweenCase::SetEasing(Ease::Type type) {
    return SetCustomEasing(Ease::GetFunction(type));
}

TweenCase::Handle TweenCase::SetCustomEasing(EasingFunction function) {
    easeFunction = std::move(function);
    return Self();
}

TweenCase::Handle TweenCase::SetCurveEasing(Curve curve) {
    return SetCustomEasing(std::bind_front(&Curve::Evaluate, std::move(curve)));
}

TweenCase::Handle TweenCase::SetDelay(float seconds) {
    delay = seconds;
    return Self();
}

TweenCase::Handle TweenCase::SetTime(float seconds) {
    duration = seconds;
    return Self();
}

TweenCase::Handle TweenCase::SetType(TweenType type) {
    if (!isActive) tweenType = type;
    return Self();
}

TweenCase::Handle TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return Self();
}

TweenCase::Handle TweenCase::SetTiming(const Timing& timing) {
    return SetTime(timing.time)
        ->SetDelay(timing.delay)
        ->SetUnscaledMode(timing.unscaledTime)
        ->SetType(timing.tweenType);
}

TweenCase::Handle TweenCase::OnComplete(const Referent* owner, Callback callback) {
    if (callback) onCompleteCallback.Add(owner, std::move(callback));
    return Self();
}

TweenCase::Handle TweenCase::Pause() {
    isPaused = true;
    return Self();
}

TweenCase::Handle TweenCase::Resume() {
    isPaused = false;
    return Self();
}

TweenCase::Handle TweenCase::Kill() {
    isActive = false;
    return Self();
}

TweenCase::Handle TweenCase::Complete() {
    state = 1;
    isCompleted = true;
    return Resume();
}

void TweenCase::Advance() {
    if (!Validate()) Kill();
    if (!isActive || isPaused || (!isUnscaled && Time::Scale() == 0)) return;

    const float step = isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    if (tweenType == TweenType::Update && currentDelay + kRoundingSlack < delay) {
        currentDelay += step;
    } else {
        NextState(step);
        Invoke(step);
    }
    if (isCompleted && isActive) {
        DefaultComplete();
        onCompleteCallback.Raise();
        Kill();
    }
}

void TweenCase::NextState(float step) {
    state = duration > 0 ? Clamp01(state + step / duration) : 1;
    if (state >= 1 - kRoundingSlack) {
        state = 1;
        isCompleted = true;
    }
}

void TweenCaseCollection::AddTween(const TweenCase::Handle& tweenCase) {
    tweenCases.Add(tweenCase->OnComplete(this, [this] { OnTweenCaseComplete(); }));
}

TweenCaseCollection& TweenCaseCollection::operator+=(const TweenCase::Handle& tweenCase) {
    AddTween(tweenCase);
    return *this;
}

bool TweenCaseCollection::IsComplete() const {
    return std::ranges::all_of(tweenCases, [](const TweenCase::Handle& member) { return member->IsCompleted(); });
}

void TweenCaseCollection::Complete() {
    for (const TweenCase::Handle& member : tweenCases) member->Complete();
}

void TweenCaseCollection::Kill() {
    for (const TweenCase::Handle& member : tweenCases) member->Kill();
}

void TweenCaseCollection::OnComplete(const Referent* owner, Callback callback) {
    onCompleteCallback.Add(owner, std::move(callback));
}

void TweenCaseCollection::OnTweenCaseComplete() {
    if (++completedTweensCount == tweenCases.Count()) onCompleteCallback.Raise();
}

bool KillActive(const TweenCase::Handle& tweenCase) {
    return tweenCase && tweenCase->IsActive() && tweenCase->Kill();
}

bool CompleteActive(const TweenCase::Handle& tweenCase) {
    return tweenCase && tweenCase->IsActive() && tweenCase->Complete();
}

}  // namespace Corvex::QuarnTween
