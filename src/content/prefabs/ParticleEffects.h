#pragma once

#include "framework/effects/ParticleCase.h"
#include "framework/effects/RingEffectController.h"

namespace content {

// Every effect that the game plays by name.
engine::List<Corvex::Particle> ParticleEffects();
Corvex::RingEffectController RingEffect();

}  // namespace content
