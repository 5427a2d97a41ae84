/*
 * Turns a level into whole growth steps, and the steps into linear multipliers.
 */
#include "combat/enemies/EnemyLevelStat.h"

#include <algorithm>

#include "engine/core/Math.h"

int EnemyLevelStat::CalculateGrowthSteps(int level) const {
    // With start 3 and step 2, levels 3 and 4 give one step and level 5 gives two. A step below 1
    // counts as 1.
    if (level < levelInfos.startLevel) return 0;
    return engine::SaturatingAdd((level - levelInfos.startLevel) / std::max(levelInfos.levelStep, 1), 1);
}

EnemyLevelStat::GrowthRate EnemyLevelStat::GetGrowthRateForLevel(int level) const {
    const auto steps = static_cast<float>(CalculateGrowthSteps(level));
    return {1 + levelInfos.damageFactor * steps, 1 + levelInfos.hpFactor * steps, 1 + levelInfos.castFactor * steps};
}
