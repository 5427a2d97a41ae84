#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineRun;

// What a routine can wait for. Every wait lasts at least until the next frame, unless it says otherwise.
struct NextFrame {};
struct Seconds {
    float duration;
};
// Ignores the time scale.
struct RealSeconds {
    float duration;
};
// Tested at once, then every frame; it does not wait at all when the condition already holds.
//
//     co_await engine::Until([this] { return isReady; });
template <class Test>
struct Until {
    explicit Until(Test test) : condition(std::move(test)) {}
    Test condition;
};

// Names a routine that was started. It may be kept after the routine ends, and a routine may wait for it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

// A timed rule written top to bottom, as a coroutine. It does nothing until a component starts it or another routine
// awaits it. Pass its arguments by value, and do not write it as a lambda with captures: they would not outlive the
// first wait.
class [[nodiscard]] Routine {
public:
    class Promise;
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    // Awaiting a routine runs it to its end as a part of the one that awaits it.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Frame caller);
    void await_resume() const;

private:
    friend RoutineRun;
    explicit Routine(Frame created) : frame(created) {}

    Frame frame;
};

class Routine::Promise {
public:
    struct Pause {
        bool over = false;
        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { fault = std::current_exception(); }

    Pause await_transform(NextFrame);
    Pause await_transform(Seconds wait);
    Pause await_transform(RealSeconds wait);
    Pause await_transform(const RoutineHandle& other);
    template <class Test>
    Pause await_transform(const Until<Test>& wait) {
        return PauseUntil(wait.condition);
    }
    Routine await_transform(Routine&& inner) const { return std::move(inner); }

private:
    friend Routine;
    friend RoutineRun;

    Pause PauseUntil(std::function<bool()> condition);

    RoutineRun* run = nullptr;
    Frame caller;
    std::exception_ptr fault;
};

// The scheduler. Components start and stop routines through their own methods; the frame loop resumes them.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAll(Component& owner);
void Resume();
int RunningCount();

}  // namespace Routines
}  // namespace engine
