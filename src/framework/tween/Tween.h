#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "framework/tween/TweenCase.h"

namespace Corvex::QuarnTween {

// Drives every running tween case, and makes the cases that only wait or call back. Those take an owner and die with
// it, so their callbacks may capture it; a null owner means that they run regardless.
class Tween : public engine::Component {
public:
    using Handle = TweenCase::Handle;
    using CallbackOwner = const engine::Referent*;

    // Reserves room for that many cases in each loop. A loop that outgrows it warns.
    static void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);
    static void AddTween(const Handle& tween, TweenType tweenType);

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void Remove(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();
    // The cases in all three loops, for leak checks.
    static int CaseCount();

    // Without a delay it calls back at once and returns null.
    static Handle DelayedCall(CallbackOwner owner, float delay, engine::Callback callback, bool unscaledTime = false,
                              TweenType tweenType = TweenType::Update);
    static Handle NextFrame(CallbackOwner owner, engine::Callback callback, int framesOffset = 1,
                            bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    static Handle DoFloat(CallbackOwner owner, float start, float result, Timing timing,
                          std::function<void(float)> callback);
    static Handle DoColor(CallbackOwner owner, engine::Color start, engine::Color result, Timing timing,
                          std::function<void(engine::Color)> callback);
    // Calls back on every pass, until the callback completes or kills the case.
    static Handle DoWaitForCondition(CallbackOwner owner, std::function<void(TweenCase&)> callback,
                                     bool unscaledTime = false, TweenType tweenType = TweenType::Update);

    // Every case that starts between these two also joins the collection.
    static engine::Shared<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    // Runs a routine on the driver, which outlives every scene.
    static engine::RoutineHandle InvokeCoroutine(engine::Routine routine);
    static void StopCustomCoroutine(const engine::RoutineHandle& routine) { routine.Stop(); }
    // Stops the driver's routines and drops every case.
    static void DestroyObject();

private:
    void Wake() override;
    void Update() override { Advance(TweenType::Update); }
    void FixedStep() override { Advance(TweenType::FixedUpdate); }
    void LateUpdate() override { Advance(TweenType::LateUpdate); }

    void Advance(TweenType tweenType);
};

}  // namespace Corvex::QuarnTween
