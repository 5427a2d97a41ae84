#pragma once

#include "data/TroopType.h"
#include "engine/core/Shared.h"

struct EnemyData;

namespace content {

// The pipe soldier of a card hero. His health and damage are in the hero table.
engine::Shared<EnemyData> Soldier(TroopType type);

}  // namespace content
