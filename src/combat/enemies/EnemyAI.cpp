#include "combat/enemies/EnemyAI.h"

#include "combat/IDamageable.h"
#include "combat/NearestFirst.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Find.h"
#include "framework/Tags.h"
#include "run/GameManager.h"

using namespace engine;
using Ostrel::TargetType;

namespace {

// Soldiers still on the pipes, and whoever else stays this close to the base, go unnoticed.
constexpr float kNoticeFromZ = 4;
constexpr float kFlyingTurnRate = 5;

std::string_view TagOf(TargetType type) {
    static constexpr std::string_view kTags[] = {Tags::Player, Tags::Tower, Tags::Base, Tags::Wall,
                                                 Tags::HouseResource};
    return kTags[static_cast<int>(type)];
}

// Soldiers come in hundreds, so zombies look for them square by square. Buildings are few.
Static<FieldGrid> soldiersOnTheField;

void AddCandidates(NearestFirst& search, TargetType type, bool& hasGrid) {
    if (type != TargetType::Player || CountWithTag(Tags::Player) < FieldGrid::kWorthwhileCount) {
        ForEachWithTag(TagOf(type), [&](Object& candidate) { search.Add(candidate); });
    } else if (!std::exchange(hasGrid, true)) {
        // Listed twice, the same soldiers come second and lose every tie.
        soldiersOnTheField->FollowTag(Tags::Player);
        search.AddAll(*soldiersOnTheField);
    }
}

}  // namespace

void EnemyAI::Wake() {
    UnitBrain::Wake();
    enemyBehavior = Owner().Get<BaseEnemyBehavior>();
    if (agent && !IsOnGround()) std::exchange(agent, nullptr)->SetEnabled(false);
}

void EnemyAI::Start() {
    nextTargetCheckTime = Time::Now();
    if (!isStopped) ChooseTargetAndMove();
}

void EnemyAI::Update() {
    if (!CanAct()) return;
    if (IsChoiceDue()) {
        ChooseTargetAndMove();
        ScheduleNextChoice();
    }
    if (!currentTarget) return;

    if (IsTargetInReach()) {
        StopAndAttack();
    } else if (agent) {
        WalkTo(currentTarget->Position());
    } else {
        MoveStraightToTarget();
    }
}

void EnemyAI::MoveStraightToTarget() {
    const Vec3 direction = Normalized(currentTarget->Position() - Owner().Position());
    Owner().Move(direction * (flyingMoveSpeed * Time::Delta()));
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(direction), Time::Delta() * kFlyingTurnRate));
    unit->PlayRunAnimation(true);
}

void EnemyAI::ResetSoldierState() {
    UnitBrain::ResetSoldierState();
    currentDamageableTarget = nullptr;
    isTargetingWall = false;
    if (enemyBehavior) enemyBehavior->PlayIdleAnimation();
}

void EnemyAI::HandleDeath() {
    UnitBrain::HandleDeath();
    // The living walk over the fallen.
    if (agent) agent->SetEnabled(false);
}

void EnemyAI::StopMovementAndIdle() {
    if (GameManager::IsPaused()) return;
    Halt();
    enemyBehavior->PlayRunAnimation(false);
    enemyBehavior->PlayIdleAnimation();
}

void EnemyAI::PerformAttack() {
    if (GameManager::IsPaused() || !currentTarget || !enemyBehavior) return;
    const auto damage = static_cast<float>(enemyBehavior->GetMaxDamage());
    const Ref<IHealth> fighter = currentTarget->HasTag(Tags::Tower) ? nullptr : currentTarget->Get<IHealth>();
    if (fighter) {
        Strike(*fighter, damage);
    } else if (const Ref<IDamageable> structure = StructureUnderAttack()) {
        structure->TakeDamage(damage);
    }
}

// Null for the avatar, whom blows do not hurt.
Ref<IDamageable> EnemyAI::StructureUnderAttack() const {
    const Object& target = *currentTarget;
    if (target.HasTag(Tags::Tower)) {
        // A tower's tag is on its model, two levels below the building that has the health.
        const Ref<Object> building = target.Parent() ? target.Parent()->Parent() : nullptr;
        return building ? building->Get<IDamageable>() : nullptr;
    }
    if (currentDamageableTarget) return currentDamageableTarget;
    const bool isBuilt = target.HasTag(Tags::Base) || target.HasTag(Tags::HouseResource) || target.HasTag(Tags::Wall);
    return isBuilt ? target.GetInParents<IDamageable>() : nullptr;
}

void EnemyAI::ChooseTargetAndMove() {
    Ref<Object> chosen = useStrictPriorityOrder ? FindByPriority() : FindNearestOfAll();
    const bool looksForWall = !chosen && IsOnGround();
    if (looksForWall) chosen = FindWallInTheWay();

    isTargetingWall = CommitTarget(chosen) && looksForWall;
    currentDamageableTarget = isTargetingWall ? chosen->Get<IDamageable>() : nullptr;
}

// Sends for the claim on a candidate that the search may test next.
auto EnemyAI::PrepareFor() {
    return [this](const NearestFirst::Sighting& coming, int testsAway) {
        PrepareHeldTest(coming.creationOrder, testsAway);
    };
}

Ref<Object> EnemyAI::FindByPriority() {
    for (const TargetType type : targetPriority) {
        if (type == TargetType::Wall && IsOnGround()) continue;
        NearestFirst search(Owner().Position());
        bool hasGrid = false;
        AddCandidates(search, type, hasGrid);
        const auto passes = [this](const NearestFirst::Sighting& candidate) {
            return CanTake(candidate.creationOrder, candidate.position);
        };
        if (const Ref<Object> found = search.Find(passes, PrepareFor())) {
            return found;
        }
    }
    return nullptr;
}

Ref<Object> EnemyAI::FindNearestOfAll() {
    NearestFirst search(Owner().Position());
    bool hasGrid = false;
    for (const TargetType type : targetPriority) {
        if (type != TargetType::Wall) AddCandidates(search, type, hasGrid);
    }
    const auto passes = [this](const NearestFirst::Sighting& candidate) {
        return IsNoticed(candidate.object, candidate.position) && CanTake(candidate.creationOrder, candidate.position);
    };
    const Ref<Object> found = search.Find(passes, PrepareFor());
    return found ? found : FindWithTag(Tags::Tower);
}

template <class Visit>
void EnemyAI::ForEachNoticed(Visit visit) const {
    for (const TargetType type : targetPriority) {
        if (type == TargetType::Wall) continue;
        ForEachWithTag(TagOf(type), [&](Object& candidate) {
            if (IsNoticed(candidate, candidate.Position())) visit(candidate);
        });
    }
}

// Only those of the one tag are ever overlooked, so the tag tells which list a candidate came from. Most stand far
// enough up the field that the tag need not be read.
bool EnemyAI::IsNoticed(const Object& candidate, Vec3 position) {
    return position.z >= kNoticeFromZ || !candidate.HasTag(Tags::Player);
}

bool EnemyAI::CanTake(std::uint64_t candidateOrder, Vec3 position) {
    return !IsHeldByAnother(candidateOrder, position) && (!IsOnGround() || HasPathToTarget(position));
}

Ref<Object> EnemyAI::FindWallInTheWay() {
    const std::optional<Vec3> goal = PrimaryTargetPosition();
    const Ref<Object> wall = goal ? FindNearestBlockingWall(*goal) : nullptr;
    return wall && !IsHeldByAnother(*wall) ? wall : nullptr;
}

// Where it would go if no wall stood in the way.
std::optional<Vec3> EnemyAI::PrimaryTargetPosition() {
    if (useStrictPriorityOrder) return currentTarget ? currentTarget->Position() : Owner().Position();
    std::optional<Vec3> first;
    ForEachNoticed([&](Object& candidate) {
        if (!first && !IsHeldByAnother(candidate)) first = candidate.Position();
    });
    return first;
}

bool EnemyAI::HasPathToTarget(Vec3 position) const {
    if (!agent) return false;
    // Too far even in a straight line, however the path's ends are moved onto the mesh.
    if (Length(Flat(position - Owner().Position())) > pathCheckDistance + 2 * Navigation::kPathEndReach) return false;
    const NavPath path = agent->CalculatePath(position);
    return path.status == NavPathStatus::Complete && CalculatePathLength(path) <= pathCheckDistance &&
           !IsPathBlockedByWalls(path, position);
}

float EnemyAI::CalculatePathLength(const NavPath& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) length += Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

bool EnemyAI::IsPathBlockedByWalls(const NavPath& path, Vec3 position) const {
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        if (IsWallBetween(path.corners[i - 1], path.corners[i])) return true;
    }
    return !path.corners.empty() && IsWallBetween(path.corners.back(), position);
}

bool EnemyAI::IsWallBetween(Vec3 from, Vec3 to) const {
    return Physics::Raycast({from + kUp * raycastHeight, to - from}, Distance(from, to), wallLayer).has_value();
}

// Only the wall that the ray meets first can qualify, so one ray answers for all of them.
Ref<Object> EnemyAI::FindNearestBlockingWall(Vec3 primary) const {
    const Vec3 position = Owner().Position();
    const Vec3 direction = Normalized(primary - position);
    const auto hit = Physics::Raycast({position + kUp * raycastHeight, direction}, pathCheckDistance, wallLayer);
    if (!hit) return nullptr;

    Object& wall = hit->collider->Owner();
    const Vec3 toWall = wall.Position() - position;
    const bool isInTheWay = Length(toWall) < Distance(position, primary) && glm::dot(direction, toWall) > 0;
    return wall.HasTag(Tags::Wall) && isInTheWay ? &wall : nullptr;
}
