#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

// Cuts the picture and the touches of everything below it down to its own upright rectangle. For screen canvases.
class RectMask final : public UiComponent {};

}  // namespace engine
