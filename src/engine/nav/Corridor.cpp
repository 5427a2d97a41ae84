/*
 * Steers one agent through Detour's path corridor, which holds its position, its target and the
 * polygons between. Reset places the agent, Follow gives it a route from there, Ahead reads the
 * way left and MoveTo advances it. Each change is copied into `here`.
 */
#include "engine/nav/Corridor.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <array>

namespace engine {
namespace {

constexpr int kCornersAhead = 8;

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

Corridor::Corridor() : corridor(std::make_unique<dtPathCorridor>()) {
    // One more than the longest route, as Detour wants a path shorter than the capacity.
    corridor->init(NavMesh::kMaxRoutePolygons + 1);
    Reset({});
}

Corridor::~Corridor() = default;

void Corridor::Refresh() {
    here = {corridor->getFirstPoly(), ToVec3(corridor->getPos())};
}

void Corridor::Reset(const NavMesh::Spot& spot) {
    corridor->reset(spot.polygon, &spot.point.x);
    Refresh();
}

void Corridor::Follow(const NavMesh::Route& route) {
    corridor->setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    Refresh();
}

Corridor::Heading Corridor::Ahead(const NavMesh& mesh) {
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    int count = 0;
    if (corridor->getPathCount() > 1) {
        count = corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead - 1, mesh.Query(),
                                      mesh.Filter());
    }
    // The slot kept free above takes the target; if it is already the last corner, it adds no
    // distance. From (0,0,0) past a corner at (3,0,0) to (3,0,4), `remaining` is 3 + 4 = 7. Past
    // seven corners the rest counts as a straight line.
    corners[count++] = ToVec3(corridor->getTarget());
    Refresh();

    Vec3 from = ToVec3(corridor->getPos());
    Heading heading{.direction = Normalized(corners[0] - from)};
    for (int i = 0; i < count; ++i) {
        heading.remaining += glm::distance(from, corners[i]);
        from = corners[i];
    }
    return heading;
}

Vec3 Corridor::MoveTo(const NavMesh& mesh, Vec3 point) {
    corridor->movePosition(&point.x, mesh.Query(), mesh.Filter());
    Refresh();
    return here.point;
}

}  // namespace engine
