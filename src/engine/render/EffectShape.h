#pragma once

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace engine {

class Texture;

// The white pictures that particles and shadows are made of. They share one texture, and so one draw call.
enum class EffectShape { Soft, Disc, Square, Star, Ring, Streak, Arrow, Shadow };

Shared<Texture> EffectShapeTexture();
Rect EffectShapeUvs(EffectShape shape);

}  // namespace engine
