#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavLayout.h"
#include "engine/nav/NavPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// The baked ground and the searches on it. The game reaches it through `Navigation` and `NavAgent`.
class NavMesh {
public:
    using Polygon = std::uint32_t;

    // A point on the mesh.
    struct Spot {
        Polygon polygon = 0;
        Vec3 point{0};
    };

    // The polygons between two spots. `end` falls short of the goal when the route is not complete.
    struct Route {
        std::vector<Polygon> polygons;
        Vec3 end{0};
        bool complete = false;
    };

    static constexpr int kMaxRoutePolygons = 128;

    explicit NavMesh(const NavLayout& layout);
    ~NavMesh();

    bool IsEmpty() const { return !mesh; }
    // The nearest spot no farther than `reach` along the ground. The point's height is ignored.
    std::optional<Spot> Nearest(Vec3 point, float reach) const;
    // The result is valid until the next search.
    const Route& FindRoute(const Spot& from, const Spot& to);
    NavPath FindPath(const Spot& from, const Spot& to);

    dtNavMeshQuery* Query() const { return query.get(); }
    const dtQueryFilter* Filter() const { return filter.get(); }

private:
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    float groundY = 0;
    Route route;
};

}  // namespace engine
