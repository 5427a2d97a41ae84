#include "playtest/MidChapter.h"

#include "base/buildings/BaseBuildingBehaviour.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "content/scenes/Field.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "playtest/Driver.h"
#include "playtest/bot/Plumber.h"
#include "playtest/bot/Riding.h"
#include "run/GameManager.h"
#include "run/waves/WaveSpawner.h"

namespace playtest {
namespace {

using namespace engine;

// About what the houses and the trees give by the middle of a chapter.
constexpr int kWoodByTheMiddle = 150;
// What a wave pays, which a player spends on the line before the next.
constexpr int kGoldAWave = 65;
// Each round of work takes two seconds. The castle's levels open further plots, and the next round builds on them.
constexpr int kRoundsOfWork = 5;
constexpr float kRoundSeconds = 2.2f;
constexpr float kCameraSeconds = 0.5f;

// What the plot would hold: what stands there, or else one of the kinds that fit, a different one in each chapter.
Shared<BuildingData> KindFor(const SlotBuildingBehaviour& slot, int choice) {
    if (const Ref<BaseBuildingBehaviour> building = slot.BuildingBehaviour()) return building->BuildingConfig();
    auto fitting = TemplateSystems::DataManager::Instance()->GetUnlockedBuildings();
    std::erase_if(fitting, [&](const auto& kind) { return kind->Type != slot.SlotType(); });
    return fitting.empty() ? nullptr : fitting[choice % fitting.Count()];
}

bool WorkOn(SlotBuildingBehaviour& slot, int choice) {
    if (!slot.model->IsActive() || slot.IsBuilding()) return false;
    const Ref<BaseBuildingBehaviour> building = slot.BuildingBehaviour();
    if (!slot.IsEmpty() && !(building && building->CanUpgrade())) return false;
    const Shared<BuildingData> kind = KindFor(slot, choice);
    BuildingManager& wood = *BuildingManager::Instance();
    if (!kind || !wood.CanAffordBuilding(kind->GetCostUpgrade(building ? building->CurrentLevel() + 1 : 1))) {
        return false;
    }
    slot.BuildTower(kind);
    return true;
}

void BuildUp(Driver& driver, int chapter) {
    BuildingManager::Instance()->AddResources(kWoodByTheMiddle);
    for (int round = 0; round < kRoundsOfWork; ++round) {
        bool worked = false;
        int choice = chapter;
        for (const Ref<SlotBuildingBehaviour>& slot : List(BuildingManager::Instance()->allBuildingSlots)) {
            worked |= WorkOn(*slot, choice++);
        }
        if (!worked) return;
        driver.Wait(kRoundSeconds);
    }
}

}  // namespace

void SetUpMidChapter(Driver& driver) {
    GameManager& level = *GameManager::Instance();
    WaveSpawner& waves = *level.waveSpawner;
    const int passed = waves.waves.Count() / 2;
    if (waves.CurrentWaveIndex() != -1 || passed == 0) return;
    LOG_INFO("Mid-chapter: chapter {} from wave {}", level.CurrentLevelIndex() + 1, passed + 1);
    waves.SetCurrentWaveIndex(passed - 1);
    // The coming wave's label.
    waves.GetNextWave();
    BuildUp(driver, level.CurrentLevelIndex());
    level.AddGold(kGoldAWave * passed);
    try {
        // The camera follows the rider, and from here it shows the board and the shop.
        RideTo(driver, content::field::kRiderSpawn);
        driver.Wait(kCameraSeconds);
        Plumber(driver).SpendGold();
    } catch (const Failure& failure) {
        // Whatever line the bot did not finish, the player may.
        LOG_WARNING("Mid-chapter: {}", failure.what());
    }
}

}  // namespace playtest
