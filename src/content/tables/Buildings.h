#pragma once

#include "engine/core/Shared.h"

struct BuildingConfig;

namespace content {

// Enough for the castle, a house and a tower, as the tutorial needs. Trees and houses pay for the rest of a base.
inline constexpr int kStartingWood = 12;
inline constexpr int kWoodPerTree = 3;

// Everything that can stand on a slot, in the order the build panel lists it.
engine::Shared<BuildingConfig> BuildingTable();

}  // namespace content
