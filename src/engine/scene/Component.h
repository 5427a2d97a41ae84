#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class Object;
enum class Keep;

// The hooks that the frame loop keeps lists for.
enum class Hook : std::uint8_t { FixedStep, Update, LateUpdate, TriggerEnter, TriggerStay, TriggerExit };

// A behaviour or a piece of data attached to an object. Override the hooks you need; the others cost nothing.
// The constructor runs before the component has an object, so set-up belongs in Wake.
class Component : public Referent {
public:
    Object& Owner() const { return *ownerObject; }

    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    // Between OnEnable and OnDisable: it is enabled and its object is active.
    bool IsActiveAndEnabled() const { return activeAndEnabled; }
    bool IsAwake() const { return hasWoken; }
    // Removes this component alone, at the end of the frame. Owner().Destroy() removes the whole object.
    void DestroyComponent();

    // Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, but goes on
    // when only the component is disabled.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }
    // A routine that waits in scaled time and then calls `action`.
    RoutineHandle CallAfter(float seconds, std::function<void()> action);

    // Once, when the object is first active, even if the component is disabled.
    virtual void Wake() {}
    virtual void OnEnable() {}
    // Once, at the start of the frame after it was first enabled. The three frame hooks begin only after it.
    virtual void Start() {}
    virtual void FixedStep() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that woke.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Its own object has a new parent. Also called before it wakes.
    virtual void OnParentChanged(Keep /*kept*/) {}
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}

    bool HasHook(Hook hook) const { return (hookBits >> static_cast<int>(hook) & 1) != 0; }
    // Rises with each component made: a stable order that does not depend on addresses.
    std::uint64_t CreationOrder() const { return creationOrder; }
    std::string Describe() const override;

private:
    friend Object;
    friend class World;
    friend RoutineHandle Routines::Start(Component&, Routine);
    friend void Routines::StopAll(Component&);

    // Which hooks T overrides. One that cannot be named from here is private to T, and so is overridden too.
    template <class T>
    static constexpr std::uint8_t HookBitsOf() {
#define ENGINE_HOOK_BIT(hook, method)                                                           \
    (!requires { requires std::is_same_v<decltype(&T::method), decltype(&Component::method)>; } \
     << static_cast<int>(Hook::hook))
        return ENGINE_HOOK_BIT(FixedStep, FixedStep) | ENGINE_HOOK_BIT(Update, Update) |
               ENGINE_HOOK_BIT(LateUpdate, LateUpdate) | ENGINE_HOOK_BIT(TriggerEnter, OnTriggerEnter) |
               ENGINE_HOOK_BIT(TriggerStay, OnTriggerStay) | ENGINE_HOOK_BIT(TriggerExit, OnTriggerExit);
#undef ENGINE_HOOK_BIT
    }

    // Brings the component in line with its object's activity and its own switch, calling the hooks that are due.
    void RefreshActivity();
    // The last hooks before it is freed.
    void Retire();

    Object* ownerObject = nullptr;
    std::vector<RoutineHandle> routines;
    std::uint64_t creationOrder = 0;
    std::uint8_t hookBits = 0;
    bool enabledSelf = true;
    bool activeAndEnabled = false;
    bool hasWoken = false;
    bool hasStarted = false;
    bool hasRetired = false;
};

}  // namespace engine
