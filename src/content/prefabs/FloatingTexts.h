#pragma once

#include "framework/effects/FloatingTextController.h"

namespace content {

// The damage numbers, one style for each HitType.
engine::List<Corvex::FloatingTextCase> FloatingTexts();

}  // namespace content
