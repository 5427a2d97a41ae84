#pragma once

#include <string>

#include "framework/effects/AimRingBehavior.h"

namespace content {

// A chalk circle that shows a range. It starts hidden.
Corvex::AimRingBehavior& AddAimRing(engine::Object& parent, std::string name);

}  // namespace content
