#pragma once

#include "data/TroopType.h"
#include "engine/core/Shared.h"

struct EnemyData;

namespace content {

// The pipe soldier of a card hero. The hero table gives him his health and damage.
engine::Shared<EnemyData> Soldier(TroopType type);
// How long an unmerged house takes over each of them. The type must have a soldier.
float MusterSeconds(TroopType type);

}  // namespace content
