/*
 * Runs a squad of allies around one building. StartSpawning fills the squad and starts a routine
 * that trains replacements one at a time; StopSpawning ends the routine and disbands the squad
 * when the model falls or the component is destroyed. Upgrade and Rebuild let the base class
 * change the level or model first, then refresh the stats and start spawning again if it had
 * stopped. The allies are handed squadStats, which is recomputed from allyStats.
 */
#include "base/buildings/BarrackBuildingBehaviour.h"

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingIds.h"
#include "combat/troops/AllyAI.h"
#include "combat/troops/BaseAllyBehavior.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "run/GameManager.h"

using namespace engine;
using Ostrel::BaseAllyBehavior;

namespace {

constexpr float kRollCallSeconds = 0.5f;

// A fraction on top of the base health; for other buildings 0 leaves it unchanged.
float HealthFactorOf(const BuildingData& barracks) {
    if (barracks.ID == BuildingIds::MeleeBarracks) return GameManager::Instance()->shinyArmor;
    if (barracks.ID == BuildingIds::ArcherBarracks) return GameManager::Instance()->toughness;
    return 0;
}

}  // namespace

void BarrackBuildingBehaviour::Initialize(Shared<BuildingData> config) {
    BaseBuildingBehaviour::Initialize(std::move(config));
    UpdateAllyStats();
    ShowTraining(0);
    StartSpawning();
    GameManager::Instance()->OnBuildPhaseStart.Add(this, &BarrackBuildingBehaviour::RecallAllAllies);
}

void BarrackBuildingBehaviour::OnDestroyBuilding() {
    BaseBuildingBehaviour::OnDestroyBuilding();
    StopSpawning();
}

void BarrackBuildingBehaviour::Upgrade() {
    BaseBuildingBehaviour::Upgrade();
    UpdateAllyStats();
    // Allies already in the field get the new stats too; without this only later recruits would be
    // given them.
    for (const auto& ally : LivingAllies()) ally->SetAllyData(squadStats);
    // It may have been knocked down while the work went on.
    StartSpawning();
}

void BarrackBuildingBehaviour::Rebuild() {
    BaseBuildingBehaviour::Rebuild();
    UpdateAllyStats();
    StartSpawning();
}

void BarrackBuildingBehaviour::UpdateAllyStats() {
    *squadStats = allyStats;
    // The line above starts afresh from allyStats, so repeated calls do not compound: 100 health
    // with a factor of 0.2 gives 120 every time, not 144 on the second call.
    squadStats->Health *= 1 + HealthFactorOf(*buildingConfig);
}

void BarrackBuildingBehaviour::StartSpawning() {
    // Keeps a second routine from running beside the first. A squad that grew through an upgrade
    // is then filled by the running routine, which reads SquadSize anew on each round.
    if (isSpawning) return;
    isSpawning = true;
    // The shortfall is counted once, so a recruit that fails to join cannot keep this loop going.
    for (int missing = SquadSize() - activeAllies.Count(); missing > 0; --missing) SpawnAlly();
    training = StartRoutine(SpawnRoutine());
}

void BarrackBuildingBehaviour::StopSpawning() {
    isSpawning = false;
    training.Stop();
    RemoveAllAllies();
    ShowTraining(0);
}

Routine BarrackBuildingBehaviour::SpawnRoutine() {
    while (isSpawning) {
        activeAllies = LivingAllies();
        const int strength = activeAllies.Count();
        if (strength < SquadSize()) {
            const float interval = spawnInterval[currentLevel - 1];
            // With an interval of 0 the body is skipped, so nothing is divided by zero and the
            // ally comes at once.
            for (float elapsed = 0; elapsed < interval;) {
                ShowTraining(elapsed / interval);
                elapsed += Time::Delta();
                co_await NextFrame{};
            }
            ShowTraining(1);
            SpawnAlly();
        }
        // Also when the recruit failed to join, or instant training would never let the frame end.
        if (activeAllies.Count() == strength) {
            ShowTraining(0);
            co_await Seconds{kRollCallSeconds};
        }
    }
}

void BarrackBuildingBehaviour::SpawnAlly() {
    const Vec3 position = spawnPoint->Position() + Flat(Random::InsideUnitSphere()) * spawnRadius;
    Object& recruit = Instantiate(allyPrefab, {.position = position, .rotation = kNoRotation});
    const Ref<BaseAllyBehavior> ally = recruit.Get<BaseAllyBehavior>();
    if (!ally) return;

    // The stats are handed over before Initialize, so they are in place when it runs.
    ally->SetAllyData(squadStats);
    ally->Initialize();
    if (const Ref<AllyAI> brain = recruit.Get<AllyAI>()) {
        brain->UpdateSettings();
        brain->SetSpawnPoint(position);
    }
    activeAllies.Add(ally);
}

void BarrackBuildingBehaviour::RemoveAllAllies() {
    // The list is emptied before the first ally is destroyed, so whatever reads it meanwhile finds
    // no squad. Allies that are already gone are null here and are skipped.
    for (const auto& ally : std::exchange(activeAllies, {})) {
        if (ally) ally->Owner().Destroy();
    }
}

void BarrackBuildingBehaviour::RecallAllAllies() {
    UpdateAllyStats();
    for (const auto& ally : LivingAllies()) {
        if (const Ref<AllyAI> brain = ally->Owner().Get<AllyAI>()) brain->ReturnToSpawn();
        ally->HealAll();
    }
}

BarrackBuildingBehaviour::Allies BarrackBuildingBehaviour::LivingAllies() const {
    // Builds a new list, so callers can loop over it even if activeAllies changes meanwhile.
    return activeAllies.Where([](const Ref<BaseAllyBehavior>& ally) { return ally && !ally->IsDead(); });
}

void BarrackBuildingBehaviour::ShowTraining(float progress) {
    if (trainingSlider) trainingSlider->fillAmount = progress;
}
