/*
 * Answers nearest-point and path queries on one baked mesh through Detour. A caller first turns
 * world points into spots with `Nearest`, then hands two of them to `FindRoute` or `FindPath`.
 * Both searches write the shared `route` member, so each overwrites the result of the last.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/nav/NavMeshBaker.h"

namespace engine {
namespace {

constexpr int kSearchNodes = 2048;
constexpr int kMaxCorners = 64;
constexpr float kMinReach = 0.01f;
constexpr float kMaxReach = 200;

}  // namespace

// When the bake gives no mesh the query stays uninitialised, so `Nearest` must return before
// touching it.
NavMesh::NavMesh(const NavLayout& layout)
    : mesh(BakeNavMesh(layout)),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()),
      groundY(layout.groundY) {
    if (mesh) query->init(mesh.get(), kSearchNodes);
}

// Defined here because the header only forward-declares the Detour types that the unique pointers
// delete.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float reach) const {
    // The sum is NaN or infinite if either coordinate is.
    if (!mesh || !std::isfinite(point.x + point.z)) return std::nullopt;
    point.y = groundY;
    reach = std::clamp(reach, kMinReach, kMaxReach);
    // Most points are on the mesh, and the short search finds them among far fewer polygons.
    for (const float range : {kMinReach, reach}) {
        const Vec3 extents(range, 1, range);
        Spot spot;
        query->findNearestPoly(&point.x, &extents.x, filter.get(), &spot.polygon, &spot.point.x);
        spot.point.y = groundY;
        // Detour searches a square box, whose corners lie 1.41 times `range` away; the distance
        // check cuts it to a circle.
        if (spot.polygon && Distance(spot.point, point) <= range) return spot;
    }
    return std::nullopt;
}

const NavMesh::Route& NavMesh::FindRoute(const Spot& from, const Spot& to) {
    route.end = to.point;
    route.complete = true;
    route.polygons.assign(1, from.polygon);
    if (from.polygon == to.polygon) return route;

    // Most lines across the field are free, and walking one is far cheaper than a search.
    std::array<Polygon, kMaxRoutePolygons> polygons;
    int count = 0;
    float freeShare = 0;
    Vec3 wallNormal;
    query->raycast(from.polygon, &from.point.x, &to.point.x, filter.get(), &freeShare, &wallNormal.x, polygons.data(),
                   &count, kMaxRoutePolygons);
    // The ray ends in another polygon when a wall stops it or the buffer fills.
    if (count == 0 || polygons[count - 1] != to.polygon) {
        query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, filter.get(), polygons.data(), &count,
                        kMaxRoutePolygons);
    }
    if (count > 0) route.polygons.assign(polygons.begin(), polygons.begin() + count);
    // For a goal that is cut off, Detour returns the way to the nearest polygon it reached, so the
    // last polygon tells whether the route arrived.
    route.complete = route.polygons.back() == to.polygon;
    if (!route.complete) query->closestPointOnPolyBoundary(route.polygons.back(), &to.point.x, &route.end.x);
    return route;
}

NavPath NavMesh::FindPath(const Spot& from, const Spot& to) {
    FindRoute(from, to);
    std::array<Vec3, kMaxCorners> corners;
    int count = 0;
    query->findStraightPath(&from.point.x, &route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()),
                            &corners[0].x, nullptr, nullptr, &count, kMaxCorners);
    return {route.complete ? NavPathStatus::Complete : NavPathStatus::Partial,
            {corners.begin(), corners.begin() + count}};
}

}  // namespace engine
