/*
 * Keeps the running tween cases in three loops, one for each kind of update, and advances them.
 * AddTween puts a case into its loop, and Advance walks that loop once per call, then drops the
 * cases that are no longer active. The loops, the current recording and the driving component sit
 * in one shared Driver. Cases can be added before a Tween has woken, but they do not advance until
 * then.
 */
#include "framework/tween/Tween.h"

#include <array>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "framework/tween/TweenCases.h"

using namespace engine;

namespace Corvex::QuarnTween {
namespace {

constexpr int kGrowth = 50;
constexpr std::array kLoops{TweenType::Update, TweenType::FixedUpdate, TweenType::LateUpdate};
// Indexed by the number of the TweenType, as the loops are.
constexpr std::array kLoopNames{"update", "fixed", "late"};

struct Loop {
    // A killed case keeps its place until the end of the next pass, so that killing never shifts a walk.
    List<Tween::Handle> cases;
    int capacity = 0;
    // Passes begun so far, which is what NextFrame counts in.
    std::int64_t framesCount = 0;

    void Reserve(int count) {
        capacity = count;
        cases.reserve(count);
    }
};

struct Driver {
    Ref<Tween> instance;
    std::array<Loop, kLoops.size()> loops;
    Shared<TweenCaseCollection> recording;
    bool systemLogs = false;
};

Static<Driver> driver;

Loop& LoopOf(TweenType tweenType) {
    return driver->loops[static_cast<int>(tweenType)];
}

// A case that hands each pass to `step` for as long as `owner` lives.
Tween::Handle StartOwned(Tween::CallbackOwner owner, Timing timing, TweenCaseAction::Step step) {
    return StartCase<TweenCaseAction>(timing, owner, std::move(step));
}

}  // namespace

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs) {
    LoopOf(TweenType::Update).Reserve(tweensUpdateCount);
    LoopOf(TweenType::FixedUpdate).Reserve(tweensFixedUpdateCount);
    LoopOf(TweenType::LateUpdate).Reserve(tweensLateUpdateCount);
    driver->systemLogs = systemLogs;
}

void Tween::AddTween(const Handle& tween, TweenType tweenType) {
    // An active case is already in a loop, and a second entry would advance it twice per pass.
    if (tween->isActive) return;
    Loop& loop = LoopOf(tweenType);
    const char* loopName = kLoopNames[static_cast<int>(tweenType)];
    // Killed cases that are not yet swept out count too. With 100 reserved, the 101st case raises
    // the capacity to 150.
    if (loop.cases.Count() >= loop.capacity) {
        loop.Reserve(loop.capacity + kGrowth);
        LOG_WARNING(
            "[Tween]: The amount of the tweens ({}) was adjusted. Current size - {}. Change the default amount to "
            "prevent performance leak!",
            loopName, loop.capacity);
    }
    tween->tweenType = tweenType;
    tween->isActive = true;
    loop.cases.Add(tween);
    if (driver->recording) driver->recording->AddTween(tween);
    if (driver->systemLogs) LOG_INFO("[Tween]: {} running ({})", loop.cases.Count(), loopName);
}

void Tween::Pause(TweenType tweenType) {
    for (const Handle& tween : LoopOf(tweenType).cases) tween->Pause();
}

void Tween::Resume(TweenType tweenType) {
    for (const Handle& tween : LoopOf(tweenType).cases) tween->Resume();
}

void Tween::Remove(TweenType tweenType) {
    for (const Handle& tween : LoopOf(tweenType).cases) tween->Kill();
}

// Includes killed cases until the next pass sweeps them out.
int Tween::CaseCount() {
    int count = 0;
    for (const Loop& loop : driver->loops) count += loop.cases.Count();
    return count;
}

void Tween::PauseAll() {
    std::ranges::for_each(kLoops, Pause);
}

void Tween::ResumeAll() {
    std::ranges::for_each(kLoops, Resume);
}

void Tween::RemoveAll() {
    std::ranges::for_each(kLoops, Remove);
}

Tween::Handle Tween::DelayedCall(CallbackOwner owner, float delay, Callback callback, bool unscaledTime,
                                 TweenType tweenType) {
    // With no delay the callback runs before this returns and no case is made, so callers must
    // expect a null handle.
    if (delay <= 0) {
        if (callback) callback();
        return nullptr;
    }
    // There is no step: the case just uses up its duration, and completing it runs the callback.
    return StartOwned(owner, {delay, 0, unscaledTime, tweenType}, nullptr)->OnComplete(owner, std::move(callback));
}

Tween::Handle Tween::NextFrame(CallbackOwner owner, Callback callback, int framesOffset, bool unscaledTime,
                               TweenType tweenType) {
    // Advance raises the count before it walks the cases. At count 10 an offset of 1 is due at 11,
    // the next pass; asked for from a callback within pass 11, it is due at 12.
    const auto checkFrameState = [tweenType, due = LoopOf(tweenType).framesCount + framesOffset](TweenCase& wait) {
        if (LoopOf(tweenType).framesCount >= due) wait.Complete();
    };
    return DoWaitForCondition(owner, checkFrameState, unscaledTime, tweenType)->OnComplete(owner, std::move(callback));
}

Tween::Handle Tween::DoFloat(CallbackOwner owner, float start, float result, Timing timing,
                             std::function<void(float)> callback) {
    return Animate(owner, start, result, timing, std::move(callback));
}

Tween::Handle Tween::DoColor(CallbackOwner owner, Color start, Color result, Timing timing,
                             std::function<void(Color)> callback) {
    return Animate(owner, start, result, timing, std::move(callback));
}

Tween::Handle Tween::DoWaitForCondition(CallbackOwner owner, std::function<void(TweenCase&)> callback,
                                        bool unscaledTime, TweenType tweenType) {
    // The duration is endless, so time does not complete the case: the callback has to complete or
    // kill it.
    return StartOwned(owner, {kInfinity, 0, unscaledTime, tweenType},
                      [callback](TweenCase& wait, float, float) { callback(wait); });
}

Shared<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    // Replaces a collection still being recorded, so recordings do not nest. Cases join it as they
    // start, until EndTweenCaseCollection.
    return driver->recording = MakeShared<TweenCaseCollection>();
}

void Tween::EndTweenCaseCollection() {
    driver->recording = nullptr;
}

RoutineHandle Tween::InvokeCoroutine(Routine routine) {
    // Needs a Tween that has woken, since the routine runs on that component and DestroyObject
    // stops it there.
    return driver->instance->StartRoutine(std::move(routine));
}

void Tween::DestroyObject() {
    if (driver->instance) driver->instance->StopAllRoutines();
    // The cases are killed before the lists are cleared, so that handles kept elsewhere do not
    // still look active.
    RemoveAll();
    for (Loop& loop : driver->loops) loop.cases.clear();
}

void Tween::Wake() {
    if (!driver->instance) driver->instance = this;
}

void Tween::Advance(TweenType tweenType) {
    // A second Tween component does nothing here; otherwise the cases would advance twice a frame.
    if (driver->instance != this) return;
    Loop& loop = LoopOf(tweenType);
    ++loop.framesCount;
    // A case started by a callback waits for the next pass, so that a chain of instant cases cannot hang the frame.
    for (int i = 0, count = loop.cases.Count(); i < count && loop.cases.HasIndex(i); ++i) {
        // A copy, because a callback may add cases or call DestroyObject, and the list's element
        // could move or vanish. The HasIndex test ends the walk when the list has been emptied.
        const Handle tween = loop.cases[i];
        // A case whose pass fails is killed, and the walk goes on with the others.
        if (!Guard(this, [&] { tween->Advance(); })) tween->Kill();
    }
    loop.cases.RemoveAll([](const Handle& tween) { return !tween->isActive; });
}

}  // namespace Corvex::QuarnTween
