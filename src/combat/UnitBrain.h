#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class NavAgent;
}

class CombatUnit;
class IHealth;
class TargetReservationManager;

// What the brains of zombies, soldiers and allies have in common: the timer of the target choice, claiming the target,
// closing in, striking, and standing still through a pause. Each kind writes its own Update from these steps.
class UnitBrain : public engine::Component {
public:
    // It stops and attacks at this distance.
    float attackRange = 1.5f;
    // The mean seconds between two choices of target.
    float targetCheckInterval = 0.5f;

    engine::Ref<engine::Object> CurrentTarget() const { return currentTarget; }
    bool IsStopped() const { return isStopped; }

    // Lands the unit's blow on the target.
    virtual void PerformAttack() = 0;
    // Readies the brain for its unit's next life: no target, not stopped, the agent on and standing.
    virtual void ResetSoldierState();
    // Halts the unit, and lets one that was walking carry on at its old speed afterwards.
    virtual void HandlePauseState(bool paused);

protected:
    // Takes the unit and the agent from its own object, and listens for the unit's death.
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Gives up its claim, halts and sets `isStopped`.
    virtual void HandleDeath();

    // False once dead and during a pause.
    bool CanAct() const;
    bool IsChoiceDue() const;
    // Scatters the interval by a fifth either way, so that a horde does not choose in one frame.
    void ScheduleNextChoice();

    // Sets the brain's and the unit's target without claiming it.
    void SetTarget(engine::Ref<engine::Object> target);
    // Claims `chosen`, which may be null, and makes it the target. When another attacker holds it there is no target.
    // Tells whether there is one.
    bool CommitTarget(engine::Ref<engine::Object> chosen);
    bool IsHeldByAnother(engine::Object& candidate);
    // The same for the candidate of that creation order, standing there, without reading it from memory.
    bool IsHeldByAnother(std::uint64_t candidateOrder, engine::Vec3 candidatePosition);
    // Starts to bring what that question reads into the cache, for a search that will ask it after so many tests.
    void PrepareHeldTest(std::uint64_t candidateOrder, int testsAway);

    // These three need a target.
    bool IsTargetInReach() const;
    // Halts, faces the target and lets the unit's attack cycle run.
    void StopAndAttack();
    void Strike(IHealth& health, float damage);

    // Sends the agent there with the run animation on.
    void WalkTo(engine::Vec3 destination);
    // Stops the agent and clears its path.
    void Halt();

    engine::Ref<CombatUnit> unit;
    // Null for a unit that does not walk.
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Object> currentTarget;
    float nextTargetCheckTime = 0;
    bool isStopped = false;

private:
    TargetReservationManager& Reservations();
    void ReleaseClaim();

    engine::Ref<TargetReservationManager> reservations;
    engine::Vec3 lastVelocity{0};
    bool wasMovingBeforePause = false;
    // Where the target stood, seen from the unit, when it last turned to it.
    engine::Vec3 facedOffset{0};
};
