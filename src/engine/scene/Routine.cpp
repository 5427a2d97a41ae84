#include "engine/scene/Routine.h"

#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace engine {

// One started routine, with the routines it is awaiting nested inside it.
struct RoutineRun {
    struct Wait {
        int firstFrame = 0;
        double deadline = 0;
        double unscaledDeadline = 0;
        std::function<bool()> condition;
    };

    RoutineRun(Component& component, Routine routine)
        : owner(component), outermost(std::move(routine)), innermost(outermost.frame) {
        innermost.promise().run = this;
    }

    // Runs up to the next wait, climbing out of each awaited routine as it finishes.
    void Advance() {
        innermost.resume();
        while (innermost.done() && innermost.promise().caller && !ended) {
            innermost = innermost.promise().caller;
            innermost.resume();
        }
        if (!innermost.done()) return;
        ended = true;
        if (innermost.promise().fault) std::rethrow_exception(innermost.promise().fault);
    }

    void AdvanceIfDue() {
        const auto step = [&] {
            if (!wait.condition || wait.condition()) Advance();
        };
        if (!Guard(owner, step)) ended = true;
    }

    Ref<Component> owner;
    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    bool ended = false;
};

namespace {

// In the order started. A run that ends stays until the next pass is over, so stopping never frees a running one.
Static<std::vector<std::shared_ptr<RoutineRun>>> runs;

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto started = run.lock();
    return started && !started->ended;
}

void RoutineHandle::Stop() const {
    if (const auto started = run.lock()) started->ended = true;
}

bool Routine::await_suspend(Frame caller) {
    RoutineRun& run = *caller.promise().run;
    frame.promise().run = &run;
    frame.promise().caller = caller;
    run.innermost = frame;
    frame.resume();
    if (!frame.done()) return true;
    run.innermost = caller;
    return false;
}

void Routine::await_resume() const {
    if (frame.promise().fault) std::rethrow_exception(frame.promise().fault);
}

Routine::Promise::Pause Routine::Promise::await_transform(NextFrame) {
    run->wait = {.firstFrame = Time::Frame() + 1};
    return {};
}

Routine::Promise::Pause Routine::Promise::await_transform(Seconds wait) {
    run->wait = {.firstFrame = Time::Frame() + 1, .deadline = Time::PreciseNow() + wait.duration};
    return {};
}

Routine::Promise::Pause Routine::Promise::await_transform(RealSeconds wait) {
    run->wait = {.firstFrame = Time::Frame() + 1, .unscaledDeadline = Time::PreciseUnscaledNow() + wait.duration};
    return {};
}

Routine::Promise::Pause Routine::Promise::await_transform(const RoutineHandle& other) {
    return PauseUntil([other] { return !other.IsRunning(); });
}

Routine::Promise::Pause Routine::Promise::PauseUntil(std::function<bool()> condition) {
    if (!run->ended && condition()) return {.over = true};
    run->wait = {.firstFrame = Time::Frame() + 1, .condition = std::move(condition)};
    return {};
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Owner().IsActiveInHierarchy()) {
        LOG_WARNING("A routine cannot start on the inactive {}", owner.Describe());
        return {};
    }
    // Not in one block with its count of handles: a tree or a tower keeps the handle of its last routine for good, and
    // that would keep the whole of the ended run too.
    const auto run = runs->emplace_back(std::shared_ptr<RoutineRun>(new RoutineRun(owner, std::move(routine))));
    std::erase_if(owner.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    owner.routines.emplace_back(run);
    run->AdvanceIfDue();
    return RoutineHandle(run);
}

void Routines::StopAll(Component& owner) {
    for (const RoutineHandle& handle : owner.routines) handle.Stop();
    owner.routines.clear();
}

void Routines::Resume() {
    const int frame = Time::Frame();
    // Three frames at 60 Hz may fall a hair short of 0.05 s.
    const double now = Time::PreciseNow() + Time::kClockSlack;
    const double unscaledNow = Time::PreciseUnscaledNow() + Time::kClockSlack;
    for (std::size_t i = 0, count = runs->size(); i < count; ++i) {
        RoutineRun& run = *(*runs)[i];
        const RoutineRun::Wait& wait = run.wait;
        if (run.ended || frame < wait.firstFrame) continue;
        if (now >= wait.deadline && unscaledNow >= wait.unscaledDeadline) run.AdvanceIfDue();
    }
    std::erase_if(*runs, [](const auto& run) { return run->ended; });
}

int Routines::RunningCount() {
    return std::ranges::count_if(*runs, [](const auto& run) { return !run->ended; });
}

}  // namespace engine
