/*
 * Each frame an ally either strikes a target in reach or walks towards it, while the search for a
 * target and the sidestep from crowding allies run only when a choice is due. A recall drops the
 * target and sets one destination, and searching stays off until he is within reach of his spawn
 * point. `Wake` has to find the ally's behaviour before `Start` reads its stats, since without it
 * neither the settings nor the updates do anything.
 */
#include "combat/troops/AllyAI.h"

#include "combat/NearestFirst.h"
#include "combat/troops/BaseAllyBehavior.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/Layers.h"
#include "framework/Tags.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr float kHomeRadius = 1;
// How much of a sidestep is kept when there is a target to get to.
constexpr float kSidestepShare = 0.3f;
constexpr float kMeshSearchRadius = 2;

}  // namespace

void AllyAI::Wake() {
    UnitBrain::Wake();
    allyBehavior = Owner().Get<Ostrel::BaseAllyBehavior>();
}

void AllyAI::Start() {
    UpdateSettings();
}

void AllyAI::UpdateSettings() {
    if (!agent || !allyBehavior) return;
    agent->avoidance = Avoidance::High;
    // Until there are stats, the speed and the ranges keep the values they had.
    if (const auto& stats = allyBehavior->Stats()) {
        agent->speed = stats->MoveSpeed;
        attackRange = stats->AttackRange;
        detectionRange = stats->DetectionRange;
    }
}

void AllyAI::Update() {
    if (!agent || !allyBehavior || !CanAct()) return;
    // The frame it gets home it only stops.
    if (isReturningToSpawn && StopWhenHome()) return;

    // On the way home the choices keep their time, so the first one after it comes when it would have.
    if (IsChoiceDue()) {
        // Either step could replace the destination that `ReturnToSpawn` set, so both wait until
        // he is home.
        if (!isReturningToSpawn) {
            FindTarget();
            ApplySeparation();
        }
        nextTargetCheckTime = Time::Now() + targetCheckInterval;
    }

    // On the way home there is no target, so the frame ends here and he keeps walking to the spawn
    // point.
    if (!currentTarget) return;
    if (IsTargetInReach()) {
        StopAndAttack();
    } else {
        allyBehavior->StopAttackAnimation();
        WalkTo(currentTarget->Position());
    }
}

void AllyAI::FindTarget() {
    const Vec3 position = Owner().Position();
    NearestFirst search(position);
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position, detectionRange, {Layers::Enemy})) {
        if (collider->Owner().HasTag(Tags::Enemy)) search.Add(collider->Owner());
    }
    // An enemy without health is passed over for the next nearest, so a target found here can be
    // struck.
    SetTarget(search.Find([](Object& enemy) { return static_cast<bool>(enemy.Get<IHealth>()); }));
    currentHealthTarget = currentTarget ? currentTarget->Get<IHealth>() : nullptr;
}

void AllyAI::ApplySeparation() {
    // One who stands still, as in a fight, is not pushed off his place.
    if (!agent->IsOnNavMesh() || agent->Velocity() == kZero) return;

    const Vec3 position = Owner().Position();
    Vec3 push = kZero;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position, separationRadius, {Layers::Ally})) {
        const Vec3 away = position - collider->Owner().Position();
        const float distance = Length(away);
        // The test for more than 0 leaves out the ally himself and avoids dividing by zero for
        // another on the very same spot.
        if (distance > 0 && distance < separationRadius && collider->Owner().Get<AllyAI>()) {
            // The closer neighbour counts for more: one at 0.1 pushes with 10, one at 0.2 with 5.
            push += Normalized(away) / distance;
        }
    }
    if (push == kZero) return;

    Vec3 wanted = position + Normalized(push);
    // With him at 0, the target at 10 and a push towards -1, the point is 6.7, so he still goes
    // forward.
    if (currentTarget) wanted = Lerp(currentTarget->Position(), wanted, kSidestepShare);
    // If there is no walkable point near enough, the earlier destination stands.
    if (const auto point = Navigation::SamplePosition(wanted, kMeshSearchRadius)) agent->SetDestination(*point);
}

void AllyAI::PerformAttack() {
    if (GameManager::IsPaused() || !currentTarget || !currentHealthTarget) return;
    const GameManager& game = *GameManager::Instance();
    // The factor is a share on top of the base: 20 damage with a factor of 0.25 strikes for 25.
    Strike(*currentHealthTarget,
           allyBehavior->Stats()->Damage * (1 + (isArcher ? game.marksmanship : game.combatTraining)));
}

void AllyAI::ReturnToSpawn() {
    if (!agent || !CanAct()) return;
    isReturningToSpawn = true;
    SetTarget(nullptr);
    currentHealthTarget = nullptr;
    WalkTo(spawnPoint);
}

bool AllyAI::StopWhenHome() {
    if (Distance(Owner().Position(), spawnPoint) > kHomeRadius) return false;
    isReturningToSpawn = false;
    Halt();
    allyBehavior->PlayRunAnimation(false);
    return true;
}

// In the gap of a wall there is no room for politeness.
void AllyAI::OnTriggerEnter(Collider& other) {
    if (agent && other.Owner().HasTag(Tags::Wall)) agent->avoidance = Avoidance::None;
}

void AllyAI::OnTriggerExit(Collider& other) {
    if (agent && other.Owner().HasTag(Tags::Wall)) agent->avoidance = Avoidance::High;
}
