#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}
namespace TemplateSystems {
class PipeLine;
}
class ArmySoldierAI;
struct EnemyData;

namespace Corvex::Combat {

// The workings of a house piece. While its line is sound a bar fills and empties, and in combat each round of the bar
// sends a soldier down the line.
class ArmySpawner : public engine::Component {
public:
    // The hero whose soldiers it makes.
    std::string id;
    // Its template names the pool they come from.
    engine::Shared<EnemyData> data;
    // Seconds a soldier at the lowest rarity.
    float spawnInterval = 3;
    // Without a `spawnPoint`, one is made at this offset.
    engine::Vec3 spawnOffset{0};
    engine::Ref<engine::Object> spawnPoint;
    engine::Ref<TemplateSystems::PipeLine> spawnerHouse;
    engine::Ref<engine::Slider> slider;

    // The verdict of the path check.
    void Initilize(bool readyToSpawn);
    // Starts the round afresh, so that the first soldier leaves as the fight begins.
    void StartSpawn();
    void StartSliderAnimation();
    void StopSliderAnimation();
    bool IsRunning() const { return sliderRoutine.IsRunning(); }
    // The seconds of one round at the house's rarity.
    float GetSpawnInternal() const;
    void HandleSpawnSoldierOnSliderComplete();
    void SpawnSoldier();

    // A single point is no way to ride. `onComplete` is dropped if he goes back to the pool first.
    static void MoveItemOnPath(ArmySoldierAI& obj, const engine::List<engine::Vec3>& pathPoints,
                               engine::Callback onComplete);
    static float CalculatePathDistance(const engine::List<engine::Vec3>& pathPoints);

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Instance_OnGamePauseStateChanged(bool paused) { _isSpawned = paused; }
    engine::Routine SliderAnimationLoop();

    bool _readyToSpawn = false;
    // True while the game is paused.
    bool _isSpawned = false;
    engine::RoutineHandle sliderRoutine;
};

}  // namespace Corvex::Combat
