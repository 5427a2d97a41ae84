#pragma once

#include <memory>

#include "engine/nav/NavMesh.h"

class dtPathCorridor;

namespace engine {

// Where one agent stands on the mesh and the strip of polygons it walks along.
class Corridor {
public:
    struct Heading {
        Vec3 direction{0};  // Towards the next corner; zero at the end.
        float remaining = 0;
    };

    Corridor();
    ~Corridor();

    NavMesh::Spot Here() const { return here; }
    // Stands at `spot` with nowhere to go.
    void Reset(const NavMesh::Spot& spot);
    void Follow(const NavMesh::Route& route);
    Heading Ahead(const NavMesh& mesh);
    // Walks towards a nearby point, sliding along the mesh's edge. Returns the point reached.
    Vec3 MoveTo(const NavMesh& mesh, Vec3 point);

private:
    // Takes `here` from the strip after each change to it.
    void Refresh();

    std::unique_ptr<dtPathCorridor> corridor;
    // Every walker asks where it stands in every step, and the strip lies apart from the agent in memory.
    NavMesh::Spot here;
};

}  // namespace engine
