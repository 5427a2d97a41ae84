#pragma once

#include "engine/core/Shared.h"

struct HeroCardUpgradeCostConfig;
struct ProgressRewardConfig;
struct TalentsInfoConfig;
struct WallUpgradeConfig;
struct WaveDataConfig;

// What the player earns and buys from chapter to chapter.
namespace content {

engine::Shared<HeroCardUpgradeCostConfig> CardCostTable();
engine::Shared<TalentsInfoConfig> TalentTable();
engine::Shared<WallUpgradeConfig> WallTable();
engine::Shared<WaveDataConfig> WaveRewardTable();
engine::Shared<ProgressRewardConfig> ChestTable();

}  // namespace content
