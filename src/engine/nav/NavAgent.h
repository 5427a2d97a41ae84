#pragma once

#include <optional>

#include "engine/nav/Corridor.h"
#include "engine/nav/Crowd.h"
#include "engine/nav/NavPath.h"
#include "engine/scene/Component.h"

namespace engine {

class NavWorld;

// Walks its object across the navigation mesh to a destination, around other agents.
//
// Writing the object's position moves the agent. While something else carries it above the ground, or while it is
// beside the mesh, the agent leaves it alone; it keeps its destination and walks on once it is set down on the mesh.
// Every call is safe off the mesh and while disabled.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 540;  // Degrees a second.
    float stoppingDistance = 0;
    float radius = 0.25f;
    bool updateRotation = true;  // Turn the object to face the way it walks.
    Avoidance avoidance = Avoidance::High;

    // Cheap to call every frame. For a point off the mesh the agent walks as near as it can.
    void SetDestination(Vec3 point);
    // The object's own position when there is none.
    Vec3 Destination() const;
    void ResetPath();
    // The way left to walk: 0 without a path, infinite off the mesh.
    float RemainingDistance();

    // A stopped agent halts at once, keeps its path and is not pushed aside.
    void SetStopped(bool stop);
    bool IsStopped() const { return stopped; }
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = Flat(value); }

    bool IsOnNavMesh();
    // For tests of the frame loop: the next steps of this agent fail as a mistake in walking would.
    void FailSteps(int steps) { failingSteps = steps; }
    // The path it would take, without taking it.
    NavPath CalculatePath(Vec3 target);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    // Looks for the mesh again if the object was moved by others or the mesh replaced.
    void FindFooting(NavWorld& world);
    void Plan(NavMesh& mesh);
    Vec3 WantedVelocity(NavMesh& mesh, float seconds);
    // The two halves of a step: all agents join the crowd, then all walk.
    void JoinCrowd(NavWorld& world, float seconds);
    void Walk(NavWorld& world, float seconds);
    void Face(Vec3 direction, float seconds);
    bool IsGrounded() const { return hasFooting && !lifted && !carried; }
    void StandAt(Vec3 point);

    Corridor corridor;
    std::optional<Vec3> destination;
    std::optional<Vec3> plannedFor;
    Vec3 velocity{0};
    Vec3 wanted{0};
    Crowd::Advice advice;
    Vec3 knownPosition{0};
    int meshRevision = -1;
    int crowdIndex = -1;
    int failingSteps = 0;
    bool stopped = false;
    bool hasFooting = false;  // There is mesh just under it.
    bool lifted = false;      // Put above or beside the mesh since the last step.
    bool carried = false;     // `lifted` as the last step found it.
    bool ordered = false;     // Given an order since the last step, which brings a hovering agent down.
};

}  // namespace engine
