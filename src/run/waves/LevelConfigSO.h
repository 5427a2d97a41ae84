#pragma once

#include <string>

#include "base/pipes/MultiplicationGateData.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "run/waves/SpawnDirection.h"

struct EnemyData;

namespace Ostrel {

// Enemies of one kind that come from one side, one after another.
struct EnemyGroup {
    engine::Shared<EnemyData> enemyData{};
    int count = 0;
    float spawnInterval = 0;
    // Counted from the start of the group before it, so delays add up along a wave.
    float delayBeforeSpawn = 0;
    SpawnDirection spawnDirection = SpawnDirection::Top;
};

// A group that can be tied to the one after it.
struct EnemyGroupConfig {
    engine::Shared<EnemyData> enemyData{};
    int count = 0;
    float spawnInterval = 0;
    SpawnDirection spawnDirection = SpawnDirection::Top;
    bool spawnWithNextGroup = false;
    float delayBeforeSpawn = 0;
};

// Everything that one press of the fight button brings on.
struct WaveConfig {
    std::string waveName{};
    engine::List<EnemyGroup> enemyGroups{};
    float delayBeforeWave = 0;
};

// One chapter. It holds at least one wave.
struct LevelConfig {
    engine::List<WaveConfig> waves{};
    int startingGold = 0;
    engine::List<TemplateSystems::MultiplicationGateData> multiplicationGateDatas{};
};

// The table of chapters, in the order they are played.
struct LevelConfigSO {
    engine::List<LevelConfig> levels{};
};

}  // namespace Ostrel
