#include "engine/nav/NavAgent.h"

#include "engine/core/Fault.h"
#include "engine/nav/NavWorld.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// An agent let go this far beside or above the mesh drops onto it.
constexpr float kFootingReach = 0.5f;
constexpr float kFootingHeight = 1;
// One put down this near to the mesh is on it at once.
constexpr float kTouching = 0.05f;

constexpr float kArrived = 0.01f;
constexpr float kReplanDistance = 0.1f;
constexpr float kSlowestTurningSpeed = 0.1f;

// Looking at the neighbours is most of an agent's cost, and their advice keeps for a few steps.
constexpr unsigned kAdvicePeriod = 3;
// Being jostled bends a route; planning it afresh now and then straightens it.
constexpr unsigned kReplanPeriod = 30;
// The share of an overlap undone in a second, and at most in one step.
constexpr float kPushRate = 12;
constexpr float kMaxPushShare = 0.6f / kAdvicePeriod;
// How much of a step's progress a push may cancel. The rest lets an agent squeeze through any rank in the end.
constexpr float kMaxSetback = 0.7f;

Vec3 WithHeadway(Vec3 step, Vec3 push, Vec3 onward) {
    const float setback = -glm::dot(push, onward);
    const float allowed = kMaxSetback * std::max(glm::dot(step, onward), 0.0f);
    return step + push + onward * std::max(setback - allowed, 0.0f);
}

}  // namespace

NavAgent::NavAgent() {
    NavWorld::Get().AgentMade();
}

NavAgent::~NavAgent() {
    NavWorld::AgentGone();
}

void NavAgent::OnEnable() {
    NavWorld::Get().agents.Add(*this);
    knownPosition = Owner().Position();
    meshRevision = -1;
}

void NavAgent::OnDisable() {
    NavWorld::Get().agents.Remove(*this);
    ResetPath();
    hasFooting = ordered = false;
}

void NavAgent::SetDestination(Vec3 point) {
    destination = point;
    ordered = true;
}

Vec3 NavAgent::Destination() const {
    return destination.value_or(Owner().Position());
}

void NavAgent::ResetPath() {
    destination.reset();
    plannedFor.reset();
    velocity = kZero;
    ordered = true;
}

float NavAgent::RemainingDistance() {
    if (!destination) return 0;
    if (!IsOnNavMesh()) return kInfinity;
    NavMesh& mesh = NavWorld::Get().Mesh();
    Plan(mesh);
    return corridor.Ahead(mesh).remaining;
}

void NavAgent::SetStopped(bool stop) {
    stopped = stop;
    if (stop) velocity = kZero;
}

bool NavAgent::IsOnNavMesh() {
    if (!IsActiveAndEnabled()) return false;
    FindFooting(NavWorld::Get());
    return IsGrounded();
}

NavPath NavAgent::CalculatePath(Vec3 target) {
    if (!IsOnNavMesh()) return Navigation::CalculatePath(Owner().Position(), target);
    NavMesh& mesh = NavWorld::Get().Mesh();
    const auto end = mesh.Nearest(target, Navigation::kPathEndReach);
    return end ? mesh.FindPath(corridor.Here(), *end) : NavPath{};
}

void NavAgent::FindFooting(NavWorld& world) {
    const Vec3 position = Owner().Position();
    const bool moved = position != knownPosition;
    if (!moved && meshRevision == world.MeshRevision()) return;
    knownPosition = position;
    meshRevision = world.MeshRevision();
    plannedFor.reset();

    const auto spot = world.Mesh().Nearest(position, kFootingReach);
    hasFooting = spot && std::abs(position.y - spot->point.y) <= kFootingHeight;
    if (hasFooting) corridor.Reset(*spot);
    lifted = moved && hasFooting && Distance(position, spot->point) > kTouching;
    carried = false;
}

void NavAgent::Plan(NavMesh& mesh) {
    if (plannedFor && SqrLength(*plannedFor - *destination) < kReplanDistance * kReplanDistance) return;
    plannedFor = destination;
    if (const auto goal = mesh.Nearest(*destination, kInfinity)) {
        corridor.Follow(mesh.FindRoute(corridor.Here(), *goal));
    } else {
        corridor.Reset(corridor.Here());
    }
}

Vec3 NavAgent::WantedVelocity(NavMesh& mesh, float seconds) {
    if (stopped || !destination) return kZero;
    Plan(mesh);
    const auto [direction, remaining] = corridor.Ahead(mesh);
    if (remaining <= std::max(stoppingDistance, kArrived)) return kZero;
    // It aims just inside the stopping distance, so that a range test against that distance passes.
    const float toGo = remaining - std::max(stoppingDistance - kArrived, 0.0f);
    const float brakingSpeed = std::sqrt(2 * acceleration * toGo);
    return direction * std::min({speed, brakingSpeed, toGo / seconds});
}

void NavAgent::JoinCrowd(NavWorld& world, float seconds) {
    // Until it has joined this step's crowd, it has no place in it to walk from.
    crowdIndex = -1;
    if (failingSteps > 0) {
        --failingSteps;
        throw Fault("the agent's step failed");
    }
    FindFooting(world);
    carried = std::exchange(lifted, false);
    const bool mayLand = std::exchange(ordered, false) || !stopped;
    if (!IsGrounded()) {
        velocity = kZero;
        return;
    }
    const Vec3 ground = corridor.Here().point;
    if (mayLand && SqrLength(knownPosition - ground) > kArrived * kArrived) StandAt(ground);
    wanted = WantedVelocity(world.Mesh(), seconds);
    crowdIndex = world.crowd.Add({ground, stopped ? kZero : velocity, wanted, radius});
}

void NavAgent::Walk(NavWorld& world, float seconds) {
    if (stopped || !IsGrounded() || crowdIndex < 0) {
        advice = {};
        return;
    }
    if (world.IsTurnOf(crowdIndex, kAdvicePeriod)) advice = world.crowd.Advise(crowdIndex, avoidance);
    if (world.IsTurnOf(crowdIndex, kReplanPeriod)) plannedFor.reset();

    velocity = ClampLength(MoveTowards(velocity, wanted + advice.swerve, acceleration * seconds), Length(wanted));
    const Vec3 push = advice.overlap * std::min(kPushRate * seconds, kMaxPushShare);
    const Vec3 move = WithHeadway(velocity * seconds, push, Normalized(wanted));
    if (move == kZero) return;
    if (updateRotation) Face(velocity, seconds);
    StandAt(corridor.MoveTo(world.Mesh(), corridor.Here().point + move));
}

void NavAgent::Face(Vec3 direction, float seconds) {
    if (SqrLength(direction) < kSlowestTurningSpeed * kSlowestTurningSpeed) return;
    Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(direction), angularSpeed * seconds));
}

void NavAgent::StandAt(Vec3 point) {
    Owner().SetPosition(point);
    knownPosition = Owner().Position();
}

}  // namespace engine
