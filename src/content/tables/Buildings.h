#pragma once

#include "engine/core/Shared.h"

struct BuildingConfig;

namespace content {

// Everything that can stand on a slot, in the order the build panel lists it.
engine::Shared<BuildingConfig> BuildingTable();

}  // namespace content
