#pragma once

#include "base/buildings/BaseBuildingBehaviour.h"
#include "combat/troops/AllyStats.h"
#include "engine/core/List.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Image;
}
namespace Ostrel {
class BaseAllyBehavior;
}

// Keeps a squad of allies at full strength for as long as it stands, and calls them home to heal between waves.
class BarrackBuildingBehaviour : public BaseBuildingBehaviour {
public:
    using Allies = engine::List<engine::Ref<Ostrel::BaseAllyBehavior>>;

    engine::Prefab allyPrefab;
    engine::Ref<engine::Object> spawnPoint;
    // For each level: the seconds it takes to train one ally, and the size of the squad.
    engine::List<float> spawnInterval;
    engine::List<int> maxAlliesPerWave;
    float spawnRadius = 2;
    engine::Ref<engine::Image> trainingSlider;
    // Before the run's skills. The squad shares a copy that has them applied.
    Ostrel::AllyStats allyStats;

    // In the order they were trained. The dead stay listed for a moment.
    const Allies& ActiveAllies() const { return activeAllies; }

    void Initialize(engine::Shared<BuildingData> config) override;
    void OnDestroyBuilding() override;
    void Upgrade() override;
    void Rebuild() override;

    void UpdateAllyStats();
    // Fills the squad at once, and from then on trains replacements.
    void StartSpawning();
    // Also disbands the squad.
    void StopSpawning();
    void SpawnAlly();
    void RemoveAllAllies();
    void RecallAllAllies();

private:
    void OnDestroy() override { StopSpawning(); }

    engine::Routine SpawnRoutine();
    int SquadSize() const { return maxAlliesPerWave[currentLevel - 1]; }
    Allies LivingAllies() const;
    void ShowTraining(float progress);

    engine::Shared<Ostrel::AllyStats> squadStats = engine::MakeShared<Ostrel::AllyStats>();
    Allies activeAllies;
    bool isSpawning = false;
    engine::RoutineHandle training;
};
