/*
 * Runs the waves of a level one at a time, from the label that announces a wave to the last enemy
 * it spawns. GetNextWave announces a wave without moving on, and StartNextWave advances
 * currentWaveIndex, has the coin budget worked out and starts the SpawnWave routine. That routine
 * starts one SpawnGroup for each group, so groups can overlap. The index counts from 0 and stands
 * at -1 before the first wave, while coin data and enemies use wave numbers from 1.
 */
#include "run/waves/WaveSpawner.h"

#include <fmt/format.h>

#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/enemies/EnemyData.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "framework/pools/EnemyPoolManager.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/waves/SpawnPositionUtility.h"
#include "run/waves/WaveCoinRewardManager.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace {

constexpr float kWaveLabelDelay = 0.3f;
constexpr float kFirstEnemyDelay = 1;
constexpr float kSpawnScatter = 3;

}  // namespace

void WaveSpawner::Start() {
    if (WaveCoinRewardManager::Instance()) return;
    Object::Create("WaveCoinRewardManager").Add<WaveCoinRewardManager>();
    LOG_INFO("WaveCoinRewardManager initialized");
}

void WaveSpawner::ResetWaves() {
    // One before the first wave, so that PeekNextWave gives waves[0] again.
    currentWaveIndex = -1;
    StopSpawning();
    if (const Ref<DataManager> data = DataManager::Instance()) {
        for (int waveNumber = 1; waveNumber <= waves.Count(); ++waveNumber) data->ResetWaveData(waveNumber);
        LOG_INFO("Reset all wave coin data");
    }
}

void WaveSpawner::StopSpawning() {
    // Cleared by hand, because a stopped SpawnWave never reaches the line that does it.
    isSpawning = false;
    StopAllRoutines();
}

const Ostrel::WaveConfig* WaveSpawner::PeekNextWave() const {
    // Points into the waves list, so the result holds only as long as that list is left unchanged.
    return HasNextWave() ? &waves[currentWaveIndex + 1] : nullptr;
}

const Ostrel::WaveConfig* WaveSpawner::GetNextWave() {
    if (HasNextWave()) waveLabel = CallAfter(kWaveLabelDelay, [this] { ShowInfoWave(); });
    return PeekNextWave();
}

void WaveSpawner::ShowInfoWave() const {
    // Names the wave to come, so it must run before StartNextWave raises the index. At -1 with 5
    // waves it reads "Wave 1/5".
    UISystems::UIManager::instance()->UIGameplayCtr->TextWave()->SetText(
        fmt::format("Wave {}/{}", currentWaveIndex + 2, waves.Count()));
}

void WaveSpawner::StartNextWave() {
    if (!HasNextWave()) return;
    // A label that is still on its way would name the wave after this one.
    if (waveLabel.IsRunning()) {
        waveLabel.Stop();
        ShowInfoWave();
    }
    const Ostrel::WaveConfig& wave = waves[++currentWaveIndex];
    if (const Ref<DataManager> data = DataManager::Instance()) {
        data->CalculateWaveCoinReward(currentWaveIndex + 1, wave);
        LOG_INFO("Calculated coin reward for wave {}", currentWaveIndex + 1);
    }
    StartRoutine(SpawnWave(wave));
}

// The wave is taken by value because the routine outlives the call that starts it; a reference
// could dangle if the list changed during a wait.
Routine WaveSpawner::SpawnWave(Ostrel::WaveConfig wave) {
    isSpawning = true;
    co_await Seconds{kFirstEnemyDelay};

    List<RoutineHandle> groups;
    for (const Ostrel::EnemyGroup& group : wave.enemyGroups) {
        // The wait runs from one group's start to the next. After the first second, delays of 2
        // and 3 start the groups at 3 and 6 seconds, whether or not the first has finished.
        if (group.delayBeforeSpawn > 0) co_await Seconds{group.delayBeforeSpawn};
        groups.Add(StartRoutine(SpawnGroup(group)));
    }
    for (const RoutineHandle& group : groups) {
        // Groups run side by side, so a short one may be over before its turn comes here.
        if (group.IsRunning()) co_await group;
    }
    isSpawning = false;
}

Routine WaveSpawner::SpawnGroup(Ostrel::EnemyGroup group) {
    for (int i = 0; i < group.count; ++i) {
        // Waits only between enemies: 3 enemies at an interval of 0.5 appear at 0, 0.5 and 1
        // second.
        if (i > 0) co_await Seconds{group.spawnInterval};
        SpawnEnemy(group);
    }
}

void WaveSpawner::SpawnEnemy(const Ostrel::EnemyGroup& group) const {
    const std::string& kind = group.enemyData->prefab.Name();
    const Ref<Object> object =
        Corvex::EnemyPoolManager::SpawnEnemy(kind, GetSpawnPosition(group.spawnDirection), kNoRotation);
    // An enemy that the pool does not supply is skipped, not tried again, and the rest of the
    // group still comes.
    if (!object) {
        LOG_WARNING("Failed to spawn enemy from pool: {}", kind);
        return;
    }
    GameManager& game = *GameManager::Instance();
    BaseEnemyBehavior& enemy = *object->Get<BaseEnemyBehavior>();
    enemy.SetEnemyData(group.enemyData, game.CurrentLevelIndex() + 1);
    // The number is read at the moment of spawning and is not carried along with the group.
    enemy.SetWaveIndex(currentWaveIndex + 1);
    enemy.Initialise();
    game.RegisterEnemy(object);
}

Vec3 WaveSpawner::GetSpawnPosition(SpawnDirection direction) const {
    // Drawn anew for each enemy, so a Random group spreads over several sides.
    const SpawnDirection side = SpawnPositionUtility::ResolveSide(direction);
    const float offset = Random::Range(-kSpawnScatter, kSpawnScatter);
    return SpawnPositionUtility::GetSpawnPosition(side, static_cast<float>(GameManager::Instance()->RadiusArea),
                                                  offset);
}

bool WaveSpawner::IsCurrentWaveComplete() const {
    if (isSpawning) return false;
    const int waveNumber = currentWaveIndex + 1;
    // The coin data decides only whether the line is logged. The result depends on spawning alone,
    // so it is true even while spawned enemies are alive, and before the first wave.
    if (const Ref<DataManager> data = DataManager::Instance(); data && data->IsWaveCompleted(waveNumber)) {
        LOG_INFO("Wave {} completed! Total coins rewarded: {}", waveNumber, data->GetTotalCoinsRewarded(waveNumber));
    }
    return true;
}
