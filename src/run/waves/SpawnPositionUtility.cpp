/*
 * Maps each side to a point on the ground plane and settles a Random side by a draw.
 */
#include "run/waves/SpawnPositionUtility.h"

#include "engine/core/Random.h"

using namespace engine;

namespace SpawnPositionUtility {

Vec3 GetSpawnPosition(SpawnDirection direction, float radius, float offset) {
    // About the sine of 45 degrees, which keeps the corners on the same circle as the straight
    // sides: radius 10 gives 7.07 on both axes, again 10 from the centre.
    const float reach = DIAGONAL_FACTOR * radius;
    const float shift = DIAGONAL_FACTOR * offset;
    switch (direction) {
        case SpawnDirection::Top:
            return {offset, 0, radius};
        case SpawnDirection::Down:
            return {offset, 0, -radius};
        case SpawnDirection::Left:
            return {-radius, 0, offset};
        case SpawnDirection::Right:
            return {radius, 0, offset};
        case SpawnDirection::TopLeft:
            return {-reach + shift, 0, reach + shift};
        case SpawnDirection::TopRight:
            return {reach + shift, 0, reach + shift};
        case SpawnDirection::DownLeft:
            return {-reach + shift, 0, -reach + shift};
        case SpawnDirection::DownRight:
            return {reach + shift, 0, -reach + shift};
        default:
            // Random ends up here, so callers pass it through ResolveSide first.
            return kZero;
    }
}

SpawnDirection ResolveSide(SpawnDirection direction) {
    if (direction != SpawnDirection::Random) return direction;
    // The upper end is left out, so the eight sides give indices 0 to 7.
    return kSpawnSides[Random::Range(0, static_cast<int>(kSpawnSides.size()))];
}

}  // namespace SpawnPositionUtility
