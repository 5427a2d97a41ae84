#pragma once

#include "combat/enemies/EnemyData.h"
#include "combat/enemies/EnemyLevelStat.h"

namespace content {

// The six kinds of zombie and the three bosses.
const EnemiesDatabase& Zombies();
// The same record at every call.
engine::Shared<EnemyData> Zombie(EnemyType type);
engine::Shared<EnemyLevelStat> ZombieGrowth();

}  // namespace content
