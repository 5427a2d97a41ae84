/*
 * Takes a component through waking, enabling, disabling and retiring. Switches and retirement only
 * change a flag, then RefreshActivity compares the wanted state with the current one and calls the
 * hooks that are due, each under Guard.
 */
#include "engine/scene/Component.h"

#include "engine/core/Fault.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Both parameters are taken by value because they must live in the coroutine's frame across the
// wait; references would dangle.
Routine WaitThenCall(float seconds, std::function<void()> action) {
    co_await Seconds{seconds};
    action();
}

}  // namespace

void Component::SetEnabled(bool value) {
    enabledSelf = value;
    // Before it wakes only the flag is kept, so set-up code can disable a component without waking
    // it too early.
    if (hasWoken) RefreshActivity();
}

void Component::DestroyComponent() {
    World::Get().DestroyLater(*this);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return StartRoutine(WaitThenCall(seconds, std::move(action)));
}

std::string Component::Describe() const {
    return Referent::Describe() + " on " + Owner().Path();
}

void Component::RefreshActivity() {
    // Any hook may switch the object or the component again, so the state is read afresh after each.
    if (!hasWoken && !hasRetired && Owner().IsActiveInHierarchy()) {
        // Set before the hook, so a SetEnabled(false) inside Wake cannot wake it twice, and
        // OnEnable is then skipped.
        hasWoken = true;
        Guard(this, [&] { Wake(); });
    }
    const bool wanted = enabledSelf && !hasRetired && Owner().IsActiveInHierarchy();
    if (wanted == activeAndEnabled) return;

    activeAndEnabled = wanted;
    if (wanted) {
        World::Get().Enlist(*this);
        Guard(this, [&] { OnEnable(); });
    } else {
        World::Get().Delist(*this);
        Guard(this, [&] { OnDisable(); });
    }
}

void Component::Retire() {
    // With the flag up, RefreshActivity disables an active component, so OnDisable comes before
    // OnDestroy, and one that never woke stays asleep.
    if (std::exchange(hasRetired, true)) return;
    RefreshActivity();
    if (hasWoken) Guard(this, [&] { OnDestroy(); });
    StopAllRoutines();
}

}  // namespace engine
