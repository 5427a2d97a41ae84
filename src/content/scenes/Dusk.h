#pragma once

#include "engine/core/Color.h"

class GameManager;

namespace engine {
class MeshRenderer;
}

namespace content {

// How long the sun and the ground take to turn from day to dusk, and back.
inline constexpr float kDuskSeconds = 2;

struct DayColors {
    engine::Color day = engine::Colors::White;
    engine::Color dusk;
    engine::Color menu = day;
};

// Fades the renderer's colour with the time of day. Night is painted on the ground this way, and the light is dimmed
// only a little, so that the units keep their colours and stand out.
void TintByTimeOfDay(engine::MeshRenderer& renderer, GameManager& game, const DayColors& colors);

}  // namespace content
