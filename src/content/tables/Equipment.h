#pragma once

#include "engine/core/Shared.h"

struct EquipmentInfoConfig;
struct RankUpBonusInfoConfig;
struct UpgradeCostInfoConfig;

namespace content {

// Two families for each slot, each in all eleven tiers.
engine::Shared<EquipmentInfoConfig> EquipmentTable();
engine::Shared<RankUpBonusInfoConfig> EquipmentTierTable();
engine::Shared<UpgradeCostInfoConfig> EquipmentLevelCostTable();

}  // namespace content
