#pragma once

#include "engine/scene/Prefab.h"

namespace engine {
class ParticleSystem;
}

namespace content {

// One short puff, since a failing building gets another at every blow.
engine::Prefab SmokePrefab();
// The rubble of a building, which lies until the next build phase or the menu.
engine::Prefab WreckPrefab();

// Each adds a child whose particles wait to be played. A cloud has room for `overlappingPlays` clouds in the air.
engine::ParticleSystem& AddDustCloud(engine::Object& parent, int overlappingPlays = 1);
engine::ParticleSystem& AddWoodChips(engine::Object& parent);

}  // namespace content
