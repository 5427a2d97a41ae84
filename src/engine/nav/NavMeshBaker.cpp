/*
 * Turns a flat layout into a Detour mesh. The rectangles become a grid of walkable cells, which
 * Recast shrinks by the clearance, splits into regions, outlines and cuts into convex polygons.
 * Detour then packs these into one block of data that the returned mesh owns. A stage that reports
 * failure ends the bake with a null result.
 */
#include "engine/nav/NavMeshBaker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The ground is flat, so heights only need to be consistent. They are counted in cells.
constexpr float kCellHeight = 0.1f;
// Headroom and climb are counted in cells of `kCellHeight`. Every span sits at height 0, so
// neighbouring cells stay within the climb.
constexpr int kHeadroom = 3;
constexpr int kClimb = 1;
// In cells: at the default size an outline may stray 0.9 * 0.25 = 0.225 from the cell edges.
constexpr float kMaxEdgeError = 0.9f;
// Also in cells: 400 of them, 0.25 on a side, cover 25 square units.
constexpr int kMergeRegionsBelow = 400;

// Recast's objects must go back to its own free functions, so each pointer carries one as its
// deleter.
template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

bool Covers(const std::vector<NavArea>& areas, float x, float z) {
    return std::ranges::any_of(areas, [=](const NavArea& area) {
        return x >= area.minX && x <= area.maxX && z >= area.minZ && z <= area.maxZ;
    });
}

// Needs at least one walkable area, which `BakeNavMesh` checks first.
bool Rasterize(rcContext& context, const NavLayout& layout, rcHeightfield& field) {
    Vec3 low(layout.walkable.front().minX, layout.groundY, layout.walkable.front().minZ);
    Vec3 high = low;
    for (const NavArea& area : layout.walkable) {
        low = glm::min(low, Vec3(area.minX, layout.groundY, area.minZ));
        high = glm::max(high, Vec3(area.maxX, layout.groundY + 1, area.maxZ));
    }
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, layout.cellSize, &width, &depth);
    if (!rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, layout.cellSize, kCellHeight))
        return false;

    for (int row = 0; row < depth; ++row) {
        for (int column = 0; column < width; ++column) {
            // A cell is judged by its middle: with `low.x` at 0 and cells of 0.25, column 2 is
            // tested at 0.625. Where areas overlap, blocked wins over walkable.
            const float x = low.x + (static_cast<float>(column) + 0.5f) * layout.cellSize;
            const float z = low.z + (static_cast<float>(row) + 0.5f) * layout.cellSize;
            if (!Covers(layout.walkable, x, z) || Covers(layout.blocked, x, z)) continue;
            if (!rcAddSpan(&context, field, column, row, 0, 0, RC_WALKABLE_AREA, kClimb)) return false;
        }
    }
    return true;
}

bool BuildPolygons(const NavLayout& layout, rcPolyMesh& polygons) {
    rcContext context(false);
    const RecastPtr<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    const RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Rounds up so that the gap is not narrower than asked: 0.3 over 0.25 gives 2 cells, or 0.5.
    const int clearance = static_cast<int>(std::ceil(layout.clearance / layout.cellSize));
    // Each stage reads what an earlier one filled, so the order matters. Erosion can remove every
    // cell and still succeed, hence the polygon count at the end.
    return Rasterize(context, layout, *field) &&
           rcBuildCompactHeightfield(&context, kHeadroom, kClimb, *field, *compact) &&
           rcErodeWalkableArea(&context, clearance, *compact) &&
           rcBuildRegionsMonotone(&context, *compact, 0, 0, kMergeRegionsBelow) &&
           rcBuildContours(&context, *compact, kMaxEdgeError, 0, *contours) &&
           rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

}  // namespace

std::unique_ptr<dtNavMesh> BakeNavMesh(const NavLayout& layout) {
    const RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (layout.walkable.empty() || !BuildPolygons(layout, *polygons)) return nullptr;
    std::fill_n(polygons->flags, polygons->npolys, 1);  // Detour's default filter skips polygons without a flag.

    dtNavMeshCreateParams params{};
    // The vertices are in cells, so Detour also needs the cell sizes and the lower corner to place
    // them in the world. It copies the arrays, which are freed on return.
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyFlags = polygons->flags;
    params.polyAreas = polygons->areas;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.cs = polygons->cs;
    params.ch = polygons->ch;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    auto mesh = std::make_unique<dtNavMesh>();
    // With this flag the mesh frees `data` itself once `init` succeeds; after a failure it is
    // still ours to free.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return nullptr;
}

}  // namespace engine
