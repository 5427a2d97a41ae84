#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavPathStatus {
    Complete,
    Partial,  // The goal is cut off; the path ends as near to it as it can.
    Invalid,  // An end is too far from the mesh; there are no corners.
};

// A way across the navigation mesh. Its corners include both ends.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;
};

}  // namespace engine
