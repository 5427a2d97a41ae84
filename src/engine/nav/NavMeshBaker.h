#pragma once

#include <memory>

#include "engine/nav/NavLayout.h"

class dtNavMesh;

namespace engine {

// Runs Recast over a layout. Null when the layout leaves nothing to walk on.
std::unique_ptr<dtNavMesh> BakeNavMesh(const NavLayout& layout);

}  // namespace engine
