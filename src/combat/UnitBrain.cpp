/*
 * Holds the steps from which a unit's Update is built: choose a target when the timer is due,
 * claim it, walk to it or stop and strike. CommitTarget ties the target to a claim in the shared
 * TargetReservationManager, and the claim is given up on death, on disabling or when the choice
 * changes. A pause stops the agent and its end restores the motion.
 */
#include "combat/UnitBrain.h"

#include "combat/CombatUnit.h"
#include "combat/enemies/TargetReservationManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr float kShortestChoiceShare = 0.8f;
constexpr float kLongestChoiceShare = 1.2f;

}  // namespace

void UnitBrain::Wake() {
    unit = Owner().Get<CombatUnit>();
    agent = Owner().Get<NavAgent>();
    if (unit) unit->onDeath.Add(this, [this] { HandleDeath(); });
}

void UnitBrain::OnEnable() {
    GameManager::OnGamePauseStateChanged.Add(this, &UnitBrain::HandlePauseState);
}

void UnitBrain::OnDisable() {
    GameManager::OnGamePauseStateChanged.Remove(this);
    // A unit that is cleared off the field alive would otherwise go on blocking its target from inside the pool.
    ReleaseClaim();
}

void UnitBrain::ResetSoldierState() {
    SetTarget(nullptr);
    isStopped = false;
    wasMovingBeforePause = false;
    facedOffset = kZero;
    if (agent) agent->SetEnabled(true);
    Halt();
}

void UnitBrain::HandleDeath() {
    ReleaseClaim();
    Halt();
    isStopped = true;
}

// Resuming clears wasMovingBeforePause before it tests anything else, so an old pause cannot set
// the unit walking later. A unit that died meanwhile has isStopped set and stays put.
void UnitBrain::HandlePauseState(bool paused) {
    if (!unit) return;
    const bool walks = agent && agent->IsEnabled();
    if (paused) {
        // One screen may follow another and announce the pause again, which finds the agent stopped already.
        if (walks && !agent->IsStopped()) {
            wasMovingBeforePause = true;
            lastVelocity = agent->Velocity();
            agent->SetStopped(true);
        }
        unit->PlayRunAnimation(false);
    } else if (std::exchange(wasMovingBeforePause, false) && walks && !isStopped) {
        agent->SetStopped(false);
        agent->SetVelocity(lastVelocity);
        unit->PlayRunAnimation(true);
    }
}

bool UnitBrain::CanAct() const {
    return !isStopped && !GameManager::IsPaused();
}

bool UnitBrain::IsChoiceDue() const {
    return Time::Now() >= nextTargetCheckTime;
}

void UnitBrain::ScheduleNextChoice() {
    // With an interval of 0.5 the next choice falls 0.4 to 0.6 seconds from now.
    nextTargetCheckTime = Time::Now() + Random::Range(kShortestChoiceShare, kLongestChoiceShare) * targetCheckInterval;
}

void UnitBrain::SetTarget(Ref<Object> target) {
    currentTarget = target;
    if (unit) unit->SetTarget(target);
}

bool UnitBrain::CommitTarget(Ref<Object> chosen) {
    // The old claim goes before a new one is tried, so if that is refused the unit holds neither.
    // Choosing the same target again skips the release and just repeats the request.
    if (chosen != currentTarget) ReleaseClaim();
    const bool granted = chosen && Reservations().TryReserveTarget(Owner(), chosen);
    SetTarget(granted ? chosen : nullptr);
    return granted;
}

bool UnitBrain::IsHeldByAnother(Object& candidate) {
    return Reservations().IsTargetReserved(candidate, Owner());
}

bool UnitBrain::IsHeldByAnother(std::uint64_t candidateOrder, Vec3 candidatePosition) {
    return Reservations().IsTargetReserved(candidateOrder, candidatePosition, Owner());
}

// The nearer the test, the further the fetch goes: at 3 tests away it is the claim, at 1 or 0 its
// holder.
void UnitBrain::PrepareHeldTest(std::uint64_t candidateOrder, int testsAway) {
    if (testsAway > 1) {
        Reservations().PrefetchClaim(candidateOrder);
    } else {
        Reservations().PrefetchHolder(candidateOrder);
    }
}

TargetReservationManager& UnitBrain::Reservations() {
    if (!reservations) reservations = TargetReservationManager::Instance();
    return *reservations;
}

void UnitBrain::ReleaseClaim() {
    // Uses the cached reference without looking the manager up, as a brain that never asked for it
    // has no claim to remove.
    if (reservations) reservations->RemoveAttackerReservation(Owner());
}

bool UnitBrain::IsTargetInReach() const {
    return Distance(Owner().Position(), currentTarget->Position()) <= attackRange;
}

void UnitBrain::StopAndAttack() {
    Halt();
    unit->PlayRunAnimation(false);
    // In a melee most units stand still, and so do their targets.
    const Vec3 offset = currentTarget->Position() - Owner().Position();
    // It turns only when the offset has changed since the last turn. WalkTo sets facedOffset to
    // zero, so the first attack after a walk turns the unit again, unless both stand on the same
    // point.
    if (std::exchange(facedOffset, offset) != offset) Owner().LookAt(currentTarget->Position());
    if (!unit->IsDead()) unit->HandleAttack();
}

void UnitBrain::Strike(IHealth& health, float damage) {
    const Vec3 position = Owner().Position();
    health.TakeDamage(damage, position, Normalized(currentTarget->Position() - position), HitType::Hit);
}

void UnitBrain::WalkTo(Vec3 destination) {
    agent->SetStopped(false);
    agent->SetDestination(destination);
    facedOffset = kZero;
    unit->PlayRunAnimation(true);
}

void UnitBrain::Halt() {
    if (!agent) return;
    agent->SetStopped(true);
    agent->ResetPath();
}
