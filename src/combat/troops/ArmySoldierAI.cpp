/*
 * Takes a soldier from his ride along a line, through a jump, to fighting on the field. The ride
 * is a tween, the jump is a routine that moves him frame by frame, and only afterwards does the
 * NavAgent carry him. `Update` stands aside for a jump and does not send him walking during a
 * ride, so that one thing at a time moves the body. Targets are chosen at intervals and once more
 * on landing. Because the body is reused, disabling and resetting must between them end or clear
 * what the last life left behind.
 */
#include "combat/troops/ArmySoldierAI.h"

#include <algorithm>
#include <cmath>

#include "combat/IHealth.h"
#include "combat/NearestFirst.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "data/tables/GameConfig.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "framework/Utils.h"
#include "framework/effects/ParticlesController.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

// He halts well inside his reach: with an attack range of 2 he stops at 1.6, where he can already
// strike.
constexpr float kStoppingShare = 0.8f;
// With nobody to fight he heads this far up the field, again and again.
constexpr float kAdvanceStep = 2;

constexpr float kRideSpeed = 2;
constexpr float kShortestRide = 0.5f;
constexpr float kRideLookAhead = 0.2f;

constexpr float kLandingSpread = 1;
constexpr float kGrowSeconds = 0.5f;
constexpr float kFullHeightDistance = 10;
constexpr float kLandingSmokeScale = 0.25f;
constexpr float kLandingRest = 0.1f;

constexpr float kMarkerPulseScale = 0.6f;
constexpr float kMarkerRestScale = 0.1f;
constexpr float kMarkerSwellSeconds = 0.1f;
constexpr float kMarkerShrinkSeconds = 0.05f;

// A soldier looks for zombies square by square round himself.
Static<FieldGrid> zombiesOnTheField;

}  // namespace

void ArmySoldierAI::Wake() {
    soldierBehavior = Owner().GetOrAdd<::ArmySoldierBehavior>();
    NavAgent& walker = Owner().GetOrAdd<NavAgent>();
    walker.speed = moveSpeed;
    walker.stoppingDistance = kStoppingShare * attackRange;
    walker.updateRotation = true;
    UnitBrain::Wake();
}

// Going back to the pool switches him off, which also ends his jump.
void ArmySoldierAI::OnDisable() {
    UnitBrain::OnDisable();
    ride.Kill();
    growth.Kill();
    // Counted before the handlers run, so they already see the new number.
    ++life;
    LeaveAction();
}

void ArmySoldierAI::HandleDeath() {
    UnitBrain::HandleDeath();
    LeaveAction();
}

// One who dies and then goes back to the pool comes through here twice. Clearing the handlers the
// first time leaves nothing to call the second.
void ArmySoldierAI::LeaveAction() {
    onOutOfAction.Raise(*this);
    onOutOfAction.Clear();
}

void ArmySoldierAI::ResetSoldierState() {
    UnitBrain::ResetSoldierState();
    currentDamageableTarget = nullptr;
    soldierPath.clear();
    _pointEnd = nullptr;
    // A jump cut off by the pool never reaches the line that clears this. Left set, it would keep
    // `Update` idle and have the next jump ignored.
    isJumping = false;
    isSpawnByTroop = false;
    soldierBehavior->PlayIdleAnimation();
}

void ArmySoldierAI::HandlePauseState(bool paused) {
    // A pause stops him in any case, but its end sets him going only if he was not stopped for a
    // reason of his own.
    if (paused || !isStopped) agent->SetStopped(paused);
    soldierBehavior->PlayRunAnimation(!paused && currentTarget);
}

void ArmySoldierAI::Update() {
    if (isJumping || !CanAct()) return;
    if (IsChoiceDue()) {
        ChooseTargetAndMove();
        ScheduleNextChoice();
    }

    if (currentTarget && IsTargetInReach()) {
        // During a ride the tween owns his position, so he gets no walking orders.
        StopAndAttack();
    } else if (!ride.IsActive()) {
        WalkTo(currentTarget ? currentTarget->Position() : Owner().Position() + kForward * kAdvanceStep);
    }
}

void ArmySoldierAI::ChooseTargetAndMove() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;

    NearestFirst search(Owner().Position());
    // A short list is searched whole, and empty entries are skipped. From `kWorthwhileCount` on,
    // the grid shared by the soldiers takes over, and it has to follow the list before it is
    // searched.
    if (game->ActiveEnemies().Count() < FieldGrid::kWorthwhileCount) {
        for (const Ref<Object>& enemy : game->ActiveEnemies()) {
            if (enemy) search.Add(*enemy);
        }
    } else {
        zombiesOnTheField->FollowList(game->ActiveEnemies(), game->ActiveEnemiesVersion());
        search.AddAll(*zombiesOnTheField);
    }
    // In a throng most of the nearest are held by others, and that is the cheaper thing to find out.
    CommitTarget(search.Find(
        [this](const NearestFirst::Sighting& enemy) {
            return !IsHeldByAnother(enemy.creationOrder, enemy.position) && IsEnemy(enemy.object);
        },
        [this](const NearestFirst::Sighting& coming, int testsAway) {
            PrepareHeldTest(coming.creationOrder, testsAway);
        }));
    // Kept in step with the target, so that a blow never lands on the health of an earlier one.
    currentDamageableTarget = currentTarget ? currentTarget->Get<IHealth>() : nullptr;
}

bool ArmySoldierAI::IsEnemy(const Object& object) const {
    return enemyTags.Contains(object.Tag());
}

void ArmySoldierAI::PerformAttack() {
    if (GameManager::IsPaused() || !currentTarget || !currentDamageableTarget) return;
    Strike(*currentDamageableTarget, static_cast<float>(soldierBehavior->GetMaxDamage()));
}

float ArmySoldierAI::CalculatePathDistance(const List<Vec3>& pathPoints) {
    float length = 0;
    // A path of one point or none has length 0.
    for (int i = 1; i < pathPoints.Count(); ++i) length += Distance(pathPoints[i - 1], pathPoints[i]);
    return length;
}

void ArmySoldierAI::Ride(const List<Vec3>& pathPoints, Callback onComplete) {
    // Legs of 3 and 4 make 7 units and take 3.5 seconds. A path of 0.4 would take 0.2 and is
    // stretched to half a second.
    const float duration = std::max(CalculatePathDistance(pathPoints) / kRideSpeed, kShortestRide);
    ride = Tweens::FollowPath(Owner(), pathPoints, duration,
                              {.lookAhead = kRideLookAhead, .onWaypoint = [this](int) { PassWaypoint(); }});
    ride.SetEase(Ease::Linear).OnComplete(std::move(onComplete));
    soldierBehavior->PlayRunAnimation(true);
}

void ArmySoldierAI::PassWaypoint() {
    // With three points ahead, the first two calls each drop one and the third pulses the marker.
    // Keeping the last point leaves the path with an end to read.
    if (soldierPath.Count() > 1) {
        soldierPath.RemoveAt(0);
    } else {
        OnScaleEndPoint();
    }
}

void ArmySoldierAI::OnScaleEndPoint() {
    if (!_pointEnd || _pointEnd->Children().empty()) return;
    Object& marker = *_pointEnd->Children().front();
    // Soldiers can reach the exit in quick succession, and a pulse still running would pull the
    // scale against the new one.
    Tweens::Kill(marker);
    Sequence(marker)
        .Append(Tweens::Scale(marker, kMarkerPulseScale, kMarkerSwellSeconds).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(marker, kMarkerRestScale, kMarkerShrinkSeconds).SetEase(Ease::OutBack));
}

void ArmySoldierAI::OnJumpToBattle() {
    Vec3 landing = Utils::GetRandomPositionAroundX(Owner().Position(), kLandingSpread);
    // Only the spread is random. The depth is that of the battle line, however far off he leaves
    // his own line.
    landing.z = GameManager::Instance()->GameConfig()->PointBattle.z;
    StartJumpToPosition(landing, jumpHeight, jumpDuration);
    GrowToFullSize(kGrowSeconds);
}

void ArmySoldierAI::GrowToFullSize(float duration) {
    // Two growths at once would both write his scale.
    growth.Kill();
    growth = Tweens::Scale(Owner(), 1.0f, duration).SetEase(Ease::OutBack);
}

void ArmySoldierAI::StartJumpToPosition(Vec3 target, float height, float duration) {
    if (isJumping) return;
    isJumping = true;
    if (Owner().IsActiveInHierarchy()) StartRoutine(Jump(target, height, duration));
}

Routine ArmySoldierAI::Jump(Vec3 target, float height, float duration) {
    const Vec3 start = Owner().Position();
    // For a height of 2, a jump over 5 units rises 1.5, halfway between 1 and 2, and one over 10
    // units rises 2.
    const float rise = Lerp(height / 2, height, Distance(start, target) / kFullHeightDistance);
    Owner().LookAt(target);

    for (float elapsed = 0; elapsed < duration;) {
        // Time spent in a pause does not count, so he hangs where he is and then finishes the same
        // arc.
        if (!GameManager::IsPaused()) {
            elapsed += Time::Delta();
            const float progress = Clamp01(elapsed / duration);
            // The sine is 0 at both ends and 1 halfway, which lifts him off the straight line and
            // sets him down again.
            Owner().SetPosition(Lerp(start, target, progress) + kUp * (std::sin(progress * kPi) * rise));
        }
        co_await NextFrame{};
    }

    // Puts him exactly on the spot, also when the duration is 0 and the loop never ran.
    Owner().SetPosition(target);
    isJumping = false;
    Corvex::ParticlesController::PlayParticle(PARTICLE_SMOKE)->SetPosition(target)->SetScale(Vec3(kLandingSmokeScale));

    co_await Seconds{kLandingRest};
    // He picks a target now instead of waiting for the next timed choice, unless something has
    // stopped him meanwhile.
    if (!isStopped) ChooseTargetAndMove();
}
