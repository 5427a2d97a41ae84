#pragma once

#include "data/EquipmentEnums.h"
#include "data/tables/Table.h"

// What it costs to bring a piece of equipment to a level.
struct UpgradeCostData {
    int Level = 0;
    int Coin = 0;
};
struct UpgradeCostInfoConfig : Table<UpgradeCostData> {};

// The level cap of an equipment tier, and what a merge that reaches the tier adds.
struct RankUpBonusInfoData {
    TemplateSystems::TypeRarity Rarity = TemplateSystems::TypeRarity::Common;
    int UpgradeLvMax = 0;
    int DamageRankUp = 0;
    int HPRankUp = 0;
};
struct RankUpBonusInfoConfig : Table<RankUpBonusInfoData> {};

// The price of a talent level, and what it adds to the levels before it.
struct TalentsInfoData {
    int Level = 0;
    int Gold = 0;
    int HP = 0;
    int Attack = 0;
    int Defense = 0;
};
struct TalentsInfoConfig : Table<TalentsInfoData> {};

// The base's health at a wall level, and the price of the next.
struct WallUpgradeInfoData {
    int Level = 0;
    int HP = 0;
    int Gold = 0;
};
struct WallUpgradeConfig : Table<WallUpgradeInfoData> {};

// The copies it takes to leave a card level, and the coins it takes to reach it. The last row is the level cap.
struct HeroCardUpgradeCostData {
    int Level = 0;
    int Card = 0;
    int Coin = 0;
};
struct HeroCardUpgradeCostConfig : Table<HeroCardUpgradeCostData> {};

// The silver that the fight button shows for a wave.
struct WaveData {
    int Wave = 0;
    int SilverReward = 0;
};
struct WaveDataConfig : Table<WaveData> {};
