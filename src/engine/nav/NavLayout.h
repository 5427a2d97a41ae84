#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned rectangle of ground, between two world x and two world z.
struct NavArea {
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;
};

// The flat ground a navigation mesh is baked from: the walkable areas less the blocked ones.
struct NavLayout {
    std::vector<NavArea> walkable{};
    std::vector<NavArea> blocked{};
    float groundY = 0;
    float clearance = 0.25f;  // The mesh ends this far from every edge.
    float cellSize = 0.25f;   // Edges snap to a grid of this size.
};

}  // namespace engine
