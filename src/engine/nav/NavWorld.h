#pragma once

#include <memory>

#include "engine/nav/Crowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Roster.h"

namespace engine {

class NavAgent;

// What `Navigation` and the agents share: the mesh, the enabled agents and the crowd they form.
class NavWorld {
public:
    static NavWorld& Get();

    // The enabled agents and the crowd keep room for every agent that exists, so that a fight with more on the move
    // than ever before never makes them grow.
    void AgentMade() { crowd.Reserve(agents.Made()); }
    // Safe after the world has been dropped, as the application ends.
    static void AgentGone();

    void Bake(const NavLayout& layout);
    void Step(float seconds);

    NavMesh& Mesh() { return *mesh; }
    // Rises with every bake, which makes all spots and routes stale.
    int MeshRevision() const { return meshRevision; }
    // True once in `period` steps, at different steps for different members of the crowd.
    bool IsTurnOf(int crowdIndex, unsigned period) const {
        return (steps + static_cast<unsigned>(crowdIndex)) % period == 0;
    }

    Roster<NavAgent> agents;
    Crowd crowd;

private:
    std::unique_ptr<NavMesh> mesh = std::make_unique<NavMesh>(NavLayout{});
    int meshRevision = 0;
    unsigned steps = 0;
};

}  // namespace engine
