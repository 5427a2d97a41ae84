#pragma once

#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "engine/scene/Routine.h"
#include "run/timed/LevelsDatabase.h"

class BaseEnemyBehavior;

namespace Corvex::LevelSystem {

// Spawns the enemies of a timed chapter: rounds that grow denser for nine tenths of its time, then the boss. It counts
// the delays it has scheduled rather than the clock, so a pause does not shorten the chapter.
class ActiveRoom {
public:
    using Enemies = engine::List<engine::Ref<BaseEnemyBehavior>>;

    // The gold and the kills.
    static inline engine::StaticEvent<int, int> OnResourceUpdated;
    static inline engine::StaticEvent<float> OnProgressUpdated;

    // The enemies will live under `levelObject`, and the spawning ends with it.
    static void Initialise(engine::Object& levelObject);
    // Zeroes the gold, the kills and the progress.
    static void Setup();
    static void SetLevelData(engine::Shared<LevelData> levelData, int index);

    static int GoldCollect();
    // From 0 to 1.
    static float ProgressPercentage();
    static bool IsSpawningEnemies();

    // Takes the place of any spawning that is under way.
    static void StartSpawningEnemies(engine::List<RoundData> rounds);
    static void CancelSpawningEnemies();
    // Also cancels the spawning.
    static void ClearEnemies();

    // Somewhere within `factorPos` to either side of the spawn point.
    static BaseEnemyBehavior& SpawnEnemy(const engine::Shared<EnemyData>& data, bool isActive, float factorPos);
    static void SpawnEnemyBoss();

    static Enemies GetAliveEnemies();
    static bool AreAllEnemiesDead() { return GetAliveEnemies().empty(); }
    // Calls `action` if the spawning is over and nobody is left.
    static void CheckWinCondition(const engine::Callback& action);
    static void HandleEnemyDied(BaseEnemyBehavior& enemy);

private:
    struct State;

    static engine::Routine StartSpawningEnemiesWithScaling(engine::List<RoundData> rounds);
    static engine::Routine SpawnWave(RoundData round, float growth);
    static engine::Routine SpawnEnemyInWave(RoundData round, int gap);
    static engine::Routine WaitForGameUnpause();
    static const RoundData& GetNextNonBossRound(const engine::List<RoundData>& rounds, int& index);
    static int CalculateSpawnDelay(float growth);
    static int CalculateRoundDelay(float growth);
    static void SetProgress(float progress);
    static void ReturnToPool(BaseEnemyBehavior& enemy);

    static engine::Static<State> state;
};

}  // namespace Corvex::LevelSystem
