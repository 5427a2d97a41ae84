/*
 * Holds the shared navigation world and steps its agents in two passes: they first join the crowd
 * and then walk, so that walking starts only once the step's crowd is gathered.
 */
#include "engine/nav/NavWorld.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/nav/NavAgent.h"

namespace engine {
namespace {

Static<NavWorld> instance;

}  // namespace

NavWorld& NavWorld::Get() {
    return *instance;
}

void NavWorld::AgentGone() {
    if (instance.Exists()) instance->agents.Unmade();
}

void NavWorld::Bake(const NavLayout& layout) {
    // This destroys the old mesh, so references from `Mesh()` end here.
    mesh = std::make_unique<NavMesh>(layout);
    ++meshRevision;
    if (mesh->IsEmpty()) LOG_WARNING("The navigation layout leaves nothing to walk on.");
}

void NavWorld::Step(float seconds) {
    if (seconds <= 0 || agents.Count() == 0) return;
    // Drives `IsTurnOf`: with a period of 4, crowd index 1 has its turn at steps 3, 7 and so on.
    ++steps;
    crowd.Clear();
    // An agent that faults stands still this step, and the others walk on.
    agents.ForEach([&](NavAgent& agent) { Guard(&agent, [&] { agent.JoinCrowd(*this, seconds); }); });
    agents.ForEach([&](NavAgent& agent) { Guard(&agent, [&] { agent.Walk(*this, seconds); }); });
}

}  // namespace engine
