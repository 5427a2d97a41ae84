#pragma once

#include "engine/core/Math.h"
#include "run/waves/SpawnDirection.h"

// Turns a side of the field into a point on the circle that enemies appear on.
namespace SpawnPositionUtility {

inline constexpr float DIAGONAL_FACTOR = 0.707f;

// `offset` shifts the point sideways. A direction that is no real side gives the origin.
engine::Vec3 GetSpawnPosition(SpawnDirection direction, float radius, float offset);
// The direction itself, or a side drawn by chance when it is Random.
SpawnDirection ResolveSide(SpawnDirection direction);

}  // namespace SpawnPositionUtility
