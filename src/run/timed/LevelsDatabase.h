#pragma once

#include "combat/enemies/EnemyType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "framework/CoreExtensions.h"

struct EnemyData;

enum class LevelType { Default, Boss };

// One round of a timed chapter.
struct RoundData {
    LevelType type = LevelType::Default;
    // An ordinary round draws from these; a boss round brings one of each.
    engine::List<engine::Shared<EnemyData>> enemyEntities{};
    // At the chapter's start. By its end there are almost six times as many.
    int enemiesAmount = 0;

    LevelType Type() const { return type; }
    const engine::List<engine::Shared<EnemyData>>& EnemyEntities() const { return enemyEntities; }
    int EnemiesAmount() const { return enemiesAmount; }
};

// A timed chapter. Its times are in milliseconds.
struct LevelData {
    // At least one. They repeat until the time is nearly up.
    engine::List<RoundData> roundDatas{};
    int totalLevelTime = 300000;
    int intervalEachEnemy = 500;
    int intervalEachRound = 2500;

    const engine::List<RoundData>& RoundDatas() const { return roundDatas; }
    int TotalLevelTime() const { return totalLevelTime; }
    int IntervalEachEnemy() const { return intervalEachEnemy; }
    int IntervalEachRound() const { return intervalEachRound; }
};

// A kind of enemy at some size.
struct EnemyEntityData {
    ::EnemyType EnemyType = ::EnemyType::NormalZombie;
    engine::Vec3 Scale{1};
};

struct LevelsDatabase {
    engine::List<engine::Shared<LevelData>> levels;

    const engine::List<engine::Shared<LevelData>>& LevelDatas() const { return levels; }
    // An index that has no chapter gets one at random.
    engine::Shared<LevelData> GetLevel(int index) const {
        return Corvex::CoreExtensions::GetItemByIndexOrRandom(levels, index);
    }
    engine::Shared<LevelData> GetRandomLevel() const { return Corvex::CoreExtensions::GetRandomItem(levels); }
    void Initialise() {}
};
