#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "framework/tween/Ease.h"

namespace Corvex::QuarnTween {

// The loop that a case runs in.
enum class TweenType { Update = 0, FixedUpdate = 1, LateUpdate = 2 };

// When and how a case runs. A plain number converts to it, as the duration.
struct Timing {
    Timing(float seconds, float delaySeconds = 0, bool unscaled = false, TweenType loop = TweenType::Update)
        : time(seconds), delay(delaySeconds), unscaledTime(unscaled), tweenType(loop) {}

    float time;
    // Only the per-frame loop waits for it.
    float delay;
    bool unscaledTime;
    TweenType tweenType;
};

// One running animation or wait. The operations of TweenExtensions.h and Tween.h make and start them:
//
//     DOScale(Owner(), 1, 0.2f)->SetEasing(Ease::Type::BackOut)->OnComplete(this, [this] { Fire(); });
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    using Handle = engine::Shared<TweenCase>;

    virtual ~TweenCase() = default;

    virtual Handle StartTween();

    Handle SetEasing(Ease::Type type);
    Handle SetCustomEasing(EasingFunction function);
    Handle SetCurveEasing(engine::Curve curve);
    Handle EnableCustomEasing(const engine::Curve&) { return Self(); }
    Handle SetDelay(float seconds);
    Handle SetTime(float seconds);
    // Takes effect only before the case is started.
    Handle SetType(TweenType type);
    Handle SetUnscaledMode(bool unscaled);
    Handle SetTiming(const Timing& timing);
    // The callback is dropped when its owner is destroyed first.
    Handle OnComplete(const engine::Referent* owner, engine::Callback callback);

    Handle Pause();
    Handle Resume();
    // Stops where it is, without its callbacks.
    Handle Kill();
    // Jumps to the end, callbacks included, on the next pass.
    Handle Complete();

    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsCompleted() const { return isCompleted; }
    // Progress from 0 to 1, before easing.
    float State() const { return state; }
    float Interpolate(float p) const { return easeFunction ? easeFunction(p) : p; }

protected:
    // Whether it can still run: as a rule, whether its target still exists.
    virtual bool Validate() const { return true; }
    virtual void Invoke(float /*deltaTime*/) {}
    virtual void DefaultComplete() {}

    float EasedState() const { return Interpolate(state); }

private:
    friend class Tween;

    Handle Self() { return shared_from_this(); }
    // One pass of its loop.
    void Advance();
    void NextState(float step);

    TweenType tweenType = TweenType::Update;
    float duration = 0;
    float delay = 0;
    float currentDelay = 0;
    float state = 0;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    EasingFunction easeFunction;
    engine::Event<> onCompleteCallback;
};

// Several cases that are completed, killed and waited for as one.
class TweenCaseCollection : public engine::Referent {
public:
    void AddTween(const TweenCase::Handle& tweenCase);
    TweenCaseCollection& operator+=(const TweenCase::Handle& tweenCase);

    bool IsComplete() const;
    void Complete();
    void Kill();
    // Called once every member has completed.
    void OnComplete(const engine::Referent* owner, engine::Callback callback);

private:
    void OnTweenCaseComplete();

    engine::List<TweenCase::Handle> tweenCases;
    engine::Event<> onCompleteCallback;
    int completedTweensCount = 0;
};

// Both leave a null or finished case alone, and tell whether they acted.
bool KillActive(const TweenCase::Handle& tweenCase);
bool CompleteActive(const TweenCase::Handle& tweenCase);

}  // namespace Corvex::QuarnTween
