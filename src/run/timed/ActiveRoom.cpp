/*
 * Runs a chapter's enemies from one shared state. Initialise provides the pool and the clock and
 * SetLevelData the chapter, and both must come before StartSpawningEnemies. The main routine then
 * awaits one wave after another, and each wave awaits its enemies one by one, adding every delay
 * to `elapsed`, from which density and progress follow. A death goes through HandleEnemyDied,
 * which books the gold and sends the body back to the pool.
 */
#include "run/timed/ActiveRoom.h"

#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "data/tables/GameConfig.h"
#include "engine/tween/Tween.h"
#include "framework/Utils.h"
#include "framework/pools/ObjectPool.h"
#include "framework/screens/UIManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/timed/GameManagerTest2.h"

using namespace engine;

namespace Corvex::LevelSystem {
namespace {

constexpr double kShareBeforeBoss = 0.9;
// What a whole chapter's growth adds to a round, in multiples of its amount and of its pace.
constexpr float kAmountGrowth = 5;
constexpr float kPaceGrowth = 2;
constexpr float kRoundSpread = 2.5f;
constexpr float kPausePollSeconds = 1;
constexpr float kCorpseSeconds = 2;

// The room is no component, so its routine runs on this one.
class RoomClock : public Component {};

// The divisor for the delays: 1 at the start, 2 at half growth and 3 at full growth. Growth is
// never negative here, so the divisor is at least 1.
int PaceAt(float growth) {
    return RoundToInt(kPaceGrowth * growth + 1);
}

// On the game's clock, which runs on through a pause.
Seconds WaitForSecondsScaled(int milliseconds) {
    return {static_cast<float>(milliseconds) / 1000};
}

}  // namespace

struct ActiveRoom::State {
    Shared<LevelData> levelData;
    int chapterIndex = 0;
    // The dead stay listed until the room is cleared.
    Enemies enemies;
    ObjectPool<BaseEnemyBehavior> enemyPool;

    Ref<RoomClock> clock;
    RoutineHandle spawning;
    bool isSpawningEnemies = false;
    // The delays scheduled so far, in milliseconds.
    int elapsed = 0;

    int enemyKillCount = 0;
    int goldCollect = 0;
    float progressPercentage = 0;
};

constinit Static<ActiveRoom::State> ActiveRoom::state;

void ActiveRoom::Initialise(Object& levelObject) {
    // Done before the pool and the clock are replaced, so that a routine from the last level
    // cannot spawn into the new one.
    CancelSpawningEnemies();
    state->enemies.clear();
    state->enemyPool = ObjectPool<BaseEnemyBehavior>(levelObject);
    state->clock = levelObject.GetOrAdd<RoomClock>();
}

void ActiveRoom::Setup() {
    state->enemyKillCount = 0;
    state->goldCollect = 0;
    OnResourceUpdated.Raise(0, 0);
    SetProgress(0);
}

void ActiveRoom::SetLevelData(Shared<LevelData> levelData, int index) {
    state->levelData = std::move(levelData);
    state->chapterIndex = index;
}

int ActiveRoom::GoldCollect() {
    return state->goldCollect;
}

float ActiveRoom::ProgressPercentage() {
    return state->progressPercentage;
}

bool ActiveRoom::IsSpawningEnemies() {
    return state->isSpawningEnemies;
}

void ActiveRoom::SetProgress(float progress) {
    state->progressPercentage = progress;
    OnProgressUpdated.Raise(progress);
}

void ActiveRoom::StartSpawningEnemies(List<RoundData> rounds) {
    CancelSpawningEnemies();
    state->spawning = state->clock->StartRoutine(StartSpawningEnemiesWithScaling(std::move(rounds)));
}

void ActiveRoom::CancelSpawningEnemies() {
    // Cancelling is allowed before there is any state, and then does nothing.
    if (!state.Exists()) return;
    state->spawning.Stop();
    // A stopped routine never reaches its own last line, so the flag has to be cleared here.
    state->isSpawningEnemies = false;
}

void ActiveRoom::ClearEnemies() {
    // Entries whose object has been destroyed in the meantime are null and are skipped.
    for (const Ref<BaseEnemyBehavior>& enemy : std::exchange(state->enemies, {})) {
        if (enemy) ReturnToPool(*enemy);
    }
    CancelSpawningEnemies();
    SetProgress(0);
}

// The list is taken by value, so it lives in the routine's own frame and stays valid across the
// waits.
Routine ActiveRoom::StartSpawningEnemiesWithScaling(List<RoundData> rounds) {
    LOG_ERROR("Start Spawning Enemies");
    state->isSpawningEnemies = true;
    state->elapsed = 0;
    SetProgress(0);

    // In milliseconds, like `elapsed`: a level time of 300000 leaves 270000 for the rounds. If
    // this comes to 0 the loop is skipped, so growth never divides by zero.
    const int duration = ToInt(state->levelData->totalLevelTime * kShareBeforeBoss);
    const auto growth = [duration] { return static_cast<float>(state->elapsed) / static_cast<float>(duration); };
    for (int index = 0; state->elapsed < duration; ++index) {
        co_await WaitForGameUnpause();
        // `index` goes in by reference, because stepping over a boss round must also move the loop
        // on.
        Routine wave = SpawnWave(GetNextNonBossRound(rounds, index), growth());
        co_await std::move(wave);
        // The last wave can overshoot, so the value is clamped: 280000 of 270000 counts as 1.
        // Listeners hear of it only when it has changed.
        if (Clamp01(growth()) != state->progressPercentage) SetProgress(Clamp01(growth()));
    }
    // The boss is listed before the flag falls. In the other order, a win check could find the
    // spawning over and the room empty.
    SpawnEnemyBoss();
    SetProgress(1);
    state->isSpawningEnemies = false;
}

const RoundData& ActiveRoom::GetNextNonBossRound(const List<RoundData>& rounds, int& index) {
    // A chapter without rounds faults on the lookup, not on a division by zero.
    const int count = std::max(rounds.Count(), 1);
    // With two normal rounds and then a boss, index 2 lands on the boss and becomes 3, which wraps
    // round to the first round.
    if (rounds[index % count].type == LevelType::Boss) ++index;
    return rounds[index % count];
}

Routine ActiveRoom::SpawnWave(RoundData round, float growth) {
    // Four enemies stay four at growth 0 and become 14 at growth 0.5, as 3.5 times 4. The growth
    // is fixed for the whole wave.
    const int amount = RoundToInt((kAmountGrowth * growth + 1) * static_cast<float>(round.enemiesAmount));
    const int gap = CalculateSpawnDelay(growth);
    for (int i = 0; i < amount; ++i) {
        co_await WaitForGameUnpause();
        // Only the planned gap is counted, so time spent waiting for the pause to end adds
        // nothing. The sum stops at the largest int instead of wrapping round.
        state->elapsed = SaturatingAdd(state->elapsed, gap);
        Routine spawning = SpawnEnemyInWave(round, gap);
        co_await std::move(spawning);
    }

    const int rest = CalculateRoundDelay(growth);
    state->elapsed = SaturatingAdd(state->elapsed, rest);
    // Even a rest of nothing lasts a frame, or a chapter without delays would hang the game.
    co_await WaitForSecondsScaled(rest);
}

Routine ActiveRoom::SpawnEnemyInWave(RoundData round, int gap) {
    SpawnEnemy(::Utils::GetRandomFromList(round.enemyEntities), true, kRoundSpread);
    if (gap > 0) co_await WaitForSecondsScaled(gap);
}

Routine ActiveRoom::WaitForGameUnpause() {
    while (GameManagerTest2::IsPaused()) co_await RealSeconds{kPausePollSeconds};
}

int ActiveRoom::CalculateSpawnDelay(float growth) {
    // Integer division drops the remainder: 500 at pace 3 gives 166. An interval smaller than the
    // pace gives 0, and the enemies then follow each other without a gap.
    return state->levelData->intervalEachEnemy / PaceAt(growth);
}

int ActiveRoom::CalculateRoundDelay(float growth) {
    return state->levelData->intervalEachRound / PaceAt(growth);
}

BaseEnemyBehavior& ActiveRoom::SpawnEnemy(const Shared<EnemyData>& data, bool isActive, float factorPos) {
    const Vec3 position = ::Utils::GetRandomPositionAroundX(GameManagerTest2::GameConfig()->SpawnPointEnemy, factorPos);
    BaseEnemyBehavior& enemy = state->enemyPool.GetObject(data->prefab, position, kNoRotation);
    // One that died in an earlier run needs its collider and its wits back.
    enemy.OnSpawnFromPool();
    // The chapter index counts from 0 and the level passed on from 1. The data is set before
    // Initialise runs.
    enemy.SetEnemyData(data, state->chapterIndex + 1);
    if (isActive) enemy.Initialise();
    // An enemy is listed once at most. A double entry would make ClearEnemies return it to the
    // pool twice.
    if (!state->enemies.Contains(enemy)) state->enemies.Add(enemy);
    return enemy;
}

void ActiveRoom::ReturnToPool(BaseEnemyBehavior& enemy) {
    enemy.OnReturnToPool();
    state->enemyPool.ReturnObject(enemy);
}

void ActiveRoom::SpawnEnemyBoss() {
    // Only the first boss round counts. Each kind in it is spawned once, whatever the round's
    // amount says.
    const RoundData boss =
        state->levelData->roundDatas.Find([](const RoundData& round) { return round.type == LevelType::Boss; });
    for (const Shared<EnemyData>& kind : boss.enemyEntities)
        SpawnEnemy(kind, true, GameManagerTest2::GameConfig()->FactorPos);
    UISystems::UIManager::instance()->UIGameplayCtr->ToggleUIBossWarning(true);
}

ActiveRoom::Enemies ActiveRoom::GetAliveEnemies() {
    return state->enemies.Where([](const Ref<BaseEnemyBehavior>& enemy) { return enemy && !enemy->IsDead(); });
}

void ActiveRoom::CheckWinCondition(const Callback& action) {
    // An empty room is not enough, since it can also be empty between two waves.
    if (!state->isSpawningEnemies && AreAllEnemiesDead() && action) action();
}

void ActiveRoom::HandleEnemyDied(BaseEnemyBehavior& enemy) {
    ++state->enemyKillCount;
    // goldGain is a bonus on top of the full amount: 0.5 turns 10 gold into 15.
    const float gold = (PlayerController::StatsManager()->goldGain + 1) * static_cast<float>(enemy.Gold());
    state->goldCollect = SaturatingAdd(state->goldCollect, ToInt(gold));
    // Only an enemy still on the list is scheduled for the pool, so a repeated call cannot return
    // it twice. Being off the list also keeps ClearEnemies from returning it during the delay,
    // which runs on unscaled time.
    if (state->enemies.Remove(enemy)) {
        Tweens::DelayedCall(enemy, kCorpseSeconds, [&enemy] { ReturnToPool(enemy); }).SetUnscaled();
    }
    OnResourceUpdated.Raise(state->goldCollect, state->enemyKillCount);
}

}  // namespace Corvex::LevelSystem
