#pragma once

#include <optional>

#include "engine/nav/NavLayout.h"
#include "engine/nav/NavPath.h"

// The one navigation mesh and the agents on it.
namespace engine::Navigation {

inline constexpr float kPathEndReach = 2.5f;

// Replaces the mesh. Agents find their footing on the new one by themselves.
void Bake(const NavLayout& layout);

// The nearest point of the mesh within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
// An end within `kPathEndReach` of the mesh (the middle of a building, say) is moved to the nearest point on it.
NavPath CalculatePath(Vec3 from, Vec3 to);

// Walks every agent. Called by the frame loop.
void Step(float seconds);

}  // namespace engine::Navigation
