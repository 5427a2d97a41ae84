/*
 * Takes a slot from empty to built and through its upgrades. BuildTower picks between building and
 * upgrading; either one closes the collider, pays, and starts the Work routine, which fills the
 * progress bar and then calls the matching finish method. EndWork reopens the slot, whether the
 * work ran to its end or ResetSlot broke it off. Two separate states matter: isEmpty changes when
 * work begins, buildingObj only when the building stands.
 */
#include "base/buildings/SlotBuildingBehaviour.h"

#include "base/SafeZoneController.h"
#include "base/buildings/BaseBuildingBehaviour.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "base/towers/BuildingGraphics.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;

namespace {

constexpr float kWorkSeconds = 2;

}  // namespace

void SlotBuildingBehaviour::Start() {
    if (const auto zone = SafeZoneController::Instance()) {
        zone->OnZoneLevelChanged.Add(this, &SlotBuildingBehaviour::OnZoneLevelChanged);
    }
    // Hides the progress bar and the building site unless work is already under way.
    ShowWork(isBuilding);
    DressMarker();
}

void SlotBuildingBehaviour::OnZoneLevelChanged() {
    if (const auto manager = BuildingManager::Instance()) manager->UpdateBuildingSlotsVisibility();
}

void SlotBuildingBehaviour::ToggleRendererSlot(bool value) {
    model->SetActive(value);
}

void SlotBuildingBehaviour::BuildTower(Shared<BuildingData> config) {
    // One job at a time: requests that arrive during the work are dropped, not queued.
    if (isBuilding) return;
    if (isEmpty) {
        BeginBuild(config);
    } else if (buildingBehaviour && buildingBehaviour->CanUpgrade()) {
        BeginUpgrade(*config);
    }
}

void SlotBuildingBehaviour::BeginBuild(const Shared<BuildingData>& config) {
    Collider->SetEnabled(false);
    // Set at the start of the work rather than its end, so ResetSlot, which skips empty slots, can
    // also cancel a building that is not finished.
    isEmpty = false;
    BuildingManager::Instance()->SpendResources(config->GetCostUpgrade(1));
    Tutorial::CompleteIfCurrent(
        {TutorialStepID::Build_Base, TutorialStepID::Build_House3, TutorialStepID::Build_Tower3});
    // The callback holds its own reference to the config, which must last until the work is done.
    PlayBuildingAnimation([this, config] { FinishBuild(config); });
}

void SlotBuildingBehaviour::FinishBuild(const Shared<BuildingData>& config) {
    SpawnBuilding(config);
    if (slotBuildingType == BuildingType::Base) {
        // Work that outlasts the build phase labels the button all the same; the button itself waits for the next one.
        GameManager::Instance()->OpenFightButton();
        SafeZoneController::Instance()->UpgradeZoneLevel();
    } else if (slotBuildingType == BuildingType::Wall && buildingBehaviour) {
        // The slot's unlock level doubles as the look of the wall. The test for a behaviour is
        // needed because SpawnBuilding puts up nothing when the config has no prefab.
        buildingBehaviour->SetModelWall(levelUnlockCondition);
        if (const auto graphics = buildingBehaviour->BuildingGraphics()) graphics->AnimationDropOfWall();
    }
    Audio_Manager::instance()->play("sfx_summon_hero");
}

void SlotBuildingBehaviour::BeginUpgrade(const BuildingData& config) {
    Collider->SetEnabled(false);
    // Costs are stored with the level they lead to, so going from level 1 to 2 is paid at the
    // price of level 2.
    BuildingManager::Instance()->SpendResources(config.GetCostUpgrade(buildingBehaviour->CurrentLevel() + 1));
    PlayBuildingAnimation([this] { FinishUpgrade(); });
}

void SlotBuildingBehaviour::FinishUpgrade() {
    buildingBehaviour->Upgrade();
    if (slotBuildingType == BuildingType::Base) SafeZoneController::Instance()->UpgradeZoneLevel();
    // The upgrade has just put up a new model, so the look has to be chosen again.
    if (slotBuildingType == BuildingType::Wall) buildingBehaviour->SetModelWall(levelUnlockCondition);
    // Nothing further can be bought here, so the marker goes.
    if (buildingBehaviour->IsMaxLevel()) ToggleRendererSlot(false);
    Audio_Manager::instance()->play("sfx_summon_hero");
}

void SlotBuildingBehaviour::SpawnBuilding(Shared<BuildingData> config) {
    if (!config->prefab) return;
    if (disapearEffect) disapearEffect->Play();
    buildingObj = Instantiate(config->prefab, {.parent = parentBuilding});
    buildingBehaviour = buildingObj->Get<BaseBuildingBehaviour>();
    buildingBehaviour->Initialize(config);
    // Only now does buildingObj exist, which swaps the empty marker for the upgrade marker.
    DressMarker();
}

void SlotBuildingBehaviour::ResetSlot() {
    if (isEmpty) return;
    // Stopped before anything is cleared, or the finish callback could still put up a building on
    // the emptied slot. A stopped routine does not reach its own EndWork, so it is called here.
    work.Stop();
    EndWork();

    isEmpty = true;
    if (disapearEffect) disapearEffect->Play();
    if (buildingObj) buildingObj->Destroy();
    // Cleared before DressMarker, which reads it to choose the marker.
    buildingObj = nullptr;
    buildingBehaviour = nullptr;
    DressMarker();
    // The marker may have been hidden when the building reached its last level.
    ToggleRendererSlot(true);
}

void SlotBuildingBehaviour::PlayBuildingAnimation(Callback onComplete) {
    work = StartRoutine(Work(std::move(onComplete)));
}

Routine SlotBuildingBehaviour::Work(Callback onComplete) {
    isBuilding = true;
    ShowWork(true);
    buildingProgressSlider->fillAmount = 0;
    if (buildingEffect) buildingEffect->Play();
    Audio_Manager::instance()->play("sfx_ui_building");

    for (float elapsed = 0; elapsed < kWorkSeconds;) {
        elapsed += Time::Delta();
        // The last frame can overshoot: 2.1 of 2 seconds would be 1.05, so the fill is held at 1.
        buildingProgressSlider->fillAmount = Clamp01(elapsed / kWorkSeconds);
        co_await NextFrame{};
    }
    // A fault in the new building must not leave the slot closed for good.
    if (onComplete) Guard(this, onComplete);
    // Comes after the callback, so isBuilding still turns away new requests while the building is
    // being put up or upgraded.
    EndWork();
}

void SlotBuildingBehaviour::EndWork() {
    ShowWork(false);
    if (buildingEffect) buildingEffect->Stop();
    isBuilding = false;
    Collider->SetEnabled(true);
}

void SlotBuildingBehaviour::ShowWork(bool shown) {
    buildingProgressSlider->Owner().SetActive(shown);
    if (buildingSite) buildingSite->SetActive(shown);
}

void SlotBuildingBehaviour::DressMarker() {
    // Goes by the building and not by isEmpty, so the empty marker stays during the first work,
    // until the building stands.
    if (emptyMarker) emptyMarker->SetActive(!buildingObj);
    if (upgradeMarker) upgradeMarker->SetActive(static_cast<bool>(buildingObj));
}
