#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "framework/NameHash.h"

// The sights and sounds of a hit. A scene that lacks the effect goes on without it.
void PlayParticleAt(int particleHash, engine::Vec3 position);
void PlaySound(std::string_view soundName);
