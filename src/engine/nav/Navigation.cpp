/*
 * Forwards the public navigation calls to the shared `NavWorld`, snapping path ends and sampled
 * points to the mesh.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavWorld.h"

namespace engine::Navigation {

void Bake(const NavLayout& layout) {
    NavWorld::Get().Bake(layout);
}

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    const auto spot = NavWorld::Get().Mesh().Nearest(point, maxDistance);
    // `Nearest` ignores height, so it counts only here: a point 3 above the ground fails with a
    // `maxDistance` of 2.
    if (!spot || Distance(spot->point, point) > maxDistance) return std::nullopt;
    return spot->point;
}

NavPath CalculatePath(Vec3 from, Vec3 to) {
    NavMesh& mesh = NavWorld::Get().Mesh();
    const auto start = mesh.Nearest(from, kPathEndReach);
    const auto end = mesh.Nearest(to, kPathEndReach);
    return start && end ? mesh.FindPath(*start, *end) : NavPath{};
}

void Step(float seconds) {
    NavWorld::Get().Step(seconds);
}

}  // namespace engine::Navigation
