#pragma once

#include <optional>
#include <string>

#include "data/ClearType.h"
#include "data/EquipmentEnums.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"

namespace Brenlo::UI {
struct ItemInfo;
}

// What one chest holds.
struct ProgressMilestone {
    ClearType clearType = ClearType::PartialClear;
    int coinReward = 0;
    engine::List<TemplateSystems::TypeRarity> equipments;
};

// The chests of one chapter.
struct LevelRewards {
    int levelId = 0;
    engine::List<ProgressMilestone> milestones;
};

// The chests of all chapters. A chapter without an entry has those of the nearest one before it, with more coins.
struct ProgressRewardConfig {
    engine::Shared<LevelRewards> GetLevelRewardConfig(int levelId) const;
    // Lists a chest's rewards and grants its hero cards at once. Paying the coins is up to the caller.
    engine::List<Brenlo::UI::ItemInfo> GetRewardsAtProgress(int levelId, ClearType clearType) const;
    // A preview, which grants nothing.
    engine::List<Brenlo::UI::ItemInfo> GetRewardInfo(int levelId, ClearType clearType) const;
    std::optional<std::string> GetRandomEquipmentIdByRarity(TemplateSystems::TypeRarity rarityType) const;
    bool HasRewardAtProgress(int levelId, float progress) const;

    engine::List<engine::Shared<LevelRewards>> levelRewards;
};
