/*
 * Runs a house's spawn bar as a routine and, during combat, recruits a soldier at the start of
 * each round and sends him along the path that PipeLineManager gives for the house. Initilize
 * stores whether the line is ready and starts or stops the bar; the start of combat restarts it if
 * the line is ready. Outside combat the same loop only moves the bar. Pausing the game holds the
 * loop between steps.
 */
#include "base/pipes/ArmySpawner.h"

#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "combat/enemies/EnemyData.h"
#include "combat/troops/ArmySoldierAI.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"

using namespace engine;
using namespace TemplateSystems;

namespace Corvex::Combat {
namespace {

constexpr float kSpeedPerRarity = 0.1f;
constexpr float kBarStep = 0.05f;
// Keeps rounding from adding a step to a round that is a whole number of them.
constexpr float kStepSlack = 0.001f;
constexpr float kRideHeight = 0.1f;

void SendDownTheLine(ArmySoldierAI& soldier, PipeLine& house) {
    const PipeLineManager& board = *PipeLineManager::Instance();
    List<Vec3> route = board.GetPath(house);
    // The whole route is put at one height, so the soldier does not follow the height of the
    // pieces.
    for (Vec3& point : route) point.y = kRideHeight;

    soldier.SetPointEnd(board.GetPointEnd(house));
    soldier.SetSoldierPath(route);
    // A route of fewer than two points starts no ride, and then OnJumpToBattle is not called from
    // here either.
    ArmySpawner::MoveItemOnPath(soldier, route, [&soldier] { soldier.OnJumpToBattle(); });
    soldier.SetIsSpawnByTroop(true);
}

}  // namespace

void ArmySpawner::OnEnable() {
    GameManager::Instance()->OnCombatPhaseStart.Add(this, &ArmySpawner::StartSpawn);
    GameManager::OnGamePauseStateChanged.Add(this, &ArmySpawner::Instance_OnGamePauseStateChanged);
}

void ArmySpawner::Start() {
    LayFlat(slider->Owner());
}

void ArmySpawner::OnDisable() {
    // The manager may already be gone when this is disabled, for instance at shutdown. The pause
    // event is static and needs no instance.
    if (const Ref<GameManager> game = GameManager::Instance()) game->OnCombatPhaseStart.Remove(this);
    GameManager::OnGamePauseStateChanged.Remove(this);
}

void ArmySpawner::Initilize(bool readyToSpawn) {
    _readyToSpawn = readyToSpawn;
    readyToSpawn ? StartSliderAnimation() : StopSliderAnimation();
}

void ArmySpawner::StartSpawn() {
    StopSliderAnimation();
    if (_readyToSpawn) StartSliderAnimation();
}

void ArmySpawner::StartSliderAnimation() {
    // A running bar is left alone, so a repeated good verdict neither resets the round nor sends
    // an extra soldier. StartSpawn has to stop it first for that reason.
    if (!IsRunning()) sliderRoutine = StartRoutine(SliderAnimationLoop());
}

void ArmySpawner::StopSliderAnimation() {
    sliderRoutine.Stop();
    slider->SetValue(0);
}

float ArmySpawner::GetSpawnInternal() const {
    // Rarity raises the rate, not the time, in equal steps: with 3 seconds, index 0 gives 3, index
    // 2 gives 2.5 and index 5 gives 2.
    return spawnInterval / (1 + kSpeedPerRarity * spawnerHouse->RarityIndex());
}

Routine ArmySpawner::SliderAnimationLoop() {
    const float cycle = GetSpawnInternal();
    // A cycle of 3 seconds makes 60 steps; one of 2.73 makes 54.6, rounded up to 55. Both values
    // are read once, so a change of rarity counts only after the routine is restarted.
    const int steps = std::max(CeilToInt(cycle / kBarStep - kStepSlack), 1);
    while (true) {
        // Spawning comes before the filling, so a restart at the beginning of combat sends a
        // soldier without waiting a full round.
        HandleSpawnSoldierOnSliderComplete();
        for (int step = 1; step <= steps; ++step) {
            if (_isSpawned) {
                LOG_INFO("Pause Slider Animation");
                // The wait sits inside the step loop, so after a pause the bar goes on from the
                // step it had reached.
                co_await Until([this] { return !_isSpawned; });
            }
            slider->SetValue(step * kBarStep / cycle);
            co_await Seconds{kBarStep};
        }
    }
}

void ArmySpawner::HandleSpawnSoldierOnSliderComplete() {
    if (GameManager::Instance()->CurrentPhase() == GamePhase::CombatPhase) SpawnSoldier();
    slider->SetValue(0);
}

void ArmySpawner::SpawnSoldier() {
    if (!data || !data->prefab) return;
    // Made on the first spawn and reused. As a child of this object it moves along with the house.
    if (!spawnPoint) spawnPoint = Owner().AddChild("ArmySpawnPoint", spawnOffset);

    const Shared<HerosInfoData> hero = DataManager::Instance()->GetInfoDataHero(id);
    // This writes to the record DataManager handed out, so the level is set anew before each
    // recruit and not assumed from the last one.
    hero->Level = spawnerHouse->RarityIndex();
    const Ref<ArmySoldierAI> soldier =
        ArmySoldierBehavior::Recruit(*data, {hero, hero->Level, spawnPoint->Position(), spawnPoint->Rotation()});
    if (soldier) {
        SendDownTheLine(*soldier, *spawnerHouse);
    } else {
        LOG_WARNING("Failed to spawn army from pool: {}", data->prefab.Name());
    }
    Audio_Manager::instance()->play("sfx_spawn_troop");
}

void ArmySpawner::MoveItemOnPath(ArmySoldierAI& obj, const List<Vec3>& pathPoints, Callback onComplete) {
    if (pathPoints.Count() >= 2) obj.Ride(pathPoints, std::move(onComplete));
}

float ArmySpawner::CalculatePathDistance(const List<Vec3>& pathPoints) {
    return ArmySoldierAI::CalculatePathDistance(pathPoints);
}

}  // namespace Corvex::Combat
