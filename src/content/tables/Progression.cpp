/*
 * Fills the tables for what the player pays and earns: card levels, talents, the wall, wave silver
 * and chapter chests. Card costs are written out row by row, while talents, wall and chests follow
 * formulas over the level or chapter. Each function builds its own table from nothing, so one can
 * be retuned without touching the others.
 */
#include "content/tables/Progression.h"

#include "data/tables/PriceTables.h"
#include "data/tables/ProgressRewardConfig.h"

using namespace engine;

namespace content {

// The first upgrade takes one copy and 50 coins, which a new player has for the tutorial.
Shared<HeroCardUpgradeCostConfig> CardCostTable() {
    constexpr HeroCardUpgradeCostData kRows[] = {
        {.Level = 1, .Card = 1, .Coin = 0},     {.Level = 2, .Card = 2, .Coin = 50},
        {.Level = 3, .Card = 3, .Coin = 120},   {.Level = 4, .Card = 4, .Coin = 250},
        {.Level = 5, .Card = 6, .Coin = 450},   {.Level = 6, .Card = 8, .Coin = 700},
        {.Level = 7, .Card = 10, .Coin = 1000}, {.Level = 8, .Card = 14, .Coin = 1500},
        {.Level = 9, .Card = 20, .Coin = 2200}, {.Level = 10, .Card = 30, .Coin = 3000},
    };
    HeroCardUpgradeCostConfig table;
    for (const auto& row : kRows) table.Add(row);
    return Share(table);
}

Shared<TalentsInfoConfig> TalentTable() {
    constexpr int kLevels = 30;
    TalentsInfoConfig table;
    // The price grows with the square of the level: level 1 costs 45 + 5 = 50, level 2 costs 90 +
    // 20 = 110, level 30 costs 1350 + 4500 = 5850.
    for (int level = 1; level <= kLevels; ++level) {
        table.Add({.Level = level, .Gold = 45 * level + 5 * level * level, .HP = 20, .Attack = 2, .Defense = 1});
    }
    return Share(table);
}

Shared<WallUpgradeConfig> WallTable() {
    constexpr int kLevels = 15;
    WallUpgradeConfig table;
    for (int level = 1; level <= kLevels; ++level) {
        // Level 1 has 1500 HP for 150 gold, level 15 has 5700 HP for 1950 + 4500 = 6450.
        table.Add({.Level = level, .HP = 1200 + 300 * level, .Gold = 130 * level + 20 * level * level});
    }
    return Share(table);
}

// A wave's gold is drawn from the same odds whatever its number, so the fight button promises what is usual.
Shared<WaveDataConfig> WaveRewardTable() {
    WaveDataConfig table;
    table.Add({.Wave = 1, .SilverReward = 65});
    return Share(table);
}

Shared<ProgressRewardConfig> ChestTable() {
    using enum TemplateSystems::TypeRarity;
    constexpr int kChapters = 10;
    ProgressRewardConfig table;
    for (int chapter = 0; chapter < kChapters; ++chapter) {
        // Chapters count from 0. The first pays 50, 100 and 150, the tenth 275, 550 and 825.
        table.levelRewards.Add(Share(LevelRewards{
            .levelId = chapter,
            .milestones = {{ClearType::PartialClear, 50 + 25 * chapter},
                           {ClearType::FullClear, 100 + 50 * chapter, {Common}},
                           {ClearType::PerfectClear, 150 + 75 * chapter, {Rate}}},
        }));
    }
    return Share(table);
}

}  // namespace content
