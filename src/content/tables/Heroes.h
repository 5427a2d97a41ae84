#pragma once

#include "engine/core/Shared.h"

struct HerosInfoConfig;

namespace content {

// The avatar and the five card heroes.
engine::Shared<HerosInfoConfig> HeroTable();

}  // namespace content
