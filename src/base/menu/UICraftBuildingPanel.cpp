/*
 * Opens the build panel for the current slot, fills it with cards and passes a click on a card to
 * that slot. Each way of showing it first stores the slot and starts the entrance, then replaces
 * the old cards with a list by type or a single upgrade card. Closing only fades the panel out and
 * blocks touches; the cards stay until the next listing clears them.
 */
#include "base/menu/UICraftBuildingPanel.h"

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/menu/UIBuildingItem.h"
#include "data/DataManager.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/sound/Audio_Manager.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace {

constexpr float kRise = 400;
constexpr float kTransitionSeconds = 0.3f;

bool IsEarlyInTutorial() {
    // This relies on the numeric order of the step ids: each step up to and including Card_Menu
    // counts as early, so moving an id across it changes which buildings are offered.
    for (int step = 0; step <= static_cast<int>(TutorialStepID::Card_Menu); ++step) {
        if (Tutorial::IsCurrent(static_cast<TutorialStepID>(step))) return true;
    }
    return false;
}

// A newcomer is spared the sight of locked buildings.
List<Shared<BuildingData>> OfferedBuildings() {
    const Ref<DataManager> data = DataManager::Instance();
    return IsEarlyInTutorial() ? data->GetUnlockedBuildings() : data->buildingConfig->Data;
}

}  // namespace

void UICraftBuildingPanel::Show(BuildingType type) {
    Open();
    // Base and wall slots take only their own kind, so they get no tabs and their list is shown
    // directly.
    const bool hasChoice = type != BuildingType::Base && type != BuildingType::Wall;
    tabsparent->SetActive(hasChoice);
    if (!hasChoice) {
        DisplayBuildingsByType(type);
        return;
    }

    OnShowedResourceEvent.Raise();
    const bool teachesHouses = Tutorial::IsCurrent(TutorialStepID::Build_House2);
    (teachesHouses ? OnShowedResourceEvent : OnShowedEvent).Raise();
    // With tabs, the slot's own type does not pick the first list: a Troop slot also opens on
    // towers, or on houses during the Build_House2 step.
    DisplayBuildingsByType(teachesHouses ? BuildingType::Resource : BuildingType::Tower);
}

void UICraftBuildingPanel::Show(Shared<BuildingData> config, int level) {
    Open();
    tabsparent->SetActive(false);
    DisplayUpgradeBuilding(std::move(config), level);
}

void UICraftBuildingPanel::Open() {
    // Taken once per opening, so the cards keep acting on this slot even if BuildingManager's
    // current one changes meanwhile.
    slot = BuildingManager::Instance()->CurrentActiceSlotInteractive;
    AnimationPopup();
}

void UICraftBuildingPanel::SwitchTab(BuildingType type) {
    DisplayBuildingsByType(type);
    Audio_Manager::instance()->play("sfx_ui_switch_tab");
}

void UICraftBuildingPanel::DisplayBuildingsByType(BuildingType type) {
    ClearSpawnedItems();
    for (const Shared<BuildingData>& config : OfferedBuildings()) {
        if (config->Type != type) continue;
        UIBuildingItem& card = AddCard(*config);
        card.SetupInfo(*config, config->GetLevelDataUpgrade(1), 1);
        BuildOnClick(card, config);
    }
    // Raised last, when the cards already exist, so a listener can go through SpawnedItems.
    OnTypeListed.Raise(type);
}

void UICraftBuildingPanel::DisplayUpgradeBuilding(Shared<BuildingData> config, int currentLevel) {
    ClearSpawnedItems();
    UIBuildingItem& card = AddCard(*config);
    const Shared<BuildingLevelData> present = config->GetLevelDataUpgrade(currentLevel);
    // Levels count from 1, so the level equals the count at the top: with three levels, level 2 is
    // compared with 3, while level 3 gets the final card and no click handler.
    if (currentLevel >= config->levelConfigs.Count()) {
        card.SetupMaxLevelInfo(present, currentLevel);
        return;
    }
    card.SetupUpgradeInfo(present, config->GetLevelDataUpgrade(currentLevel + 1), currentLevel);
    BuildOnClick(card, std::move(config));
}

UIBuildingItem& UICraftBuildingPanel::AddCard(const BuildingData& config) {
    auto& card = Instantiate<UIBuildingItem>(itemPrefab, {.parent = contentContainer});
    card.Owner().SetName("Building" + config.ID);
    spawnedItems.Add(card);
    return card;
}

void UICraftBuildingPanel::BuildOnClick(UIBuildingItem& card, Shared<BuildingData> config) {
    // The config is captured by value to keep the record alive as long as the card can be clicked.
    // The slot is read at the click and may be gone by then, in which case the panel just closes.
    card.OnBuildClickEvent.Add(this, [this, config] {
        if (slot) slot->BuildTower(config);
        OnCloseClick();
    });
}

void UICraftBuildingPanel::ClearSpawnedItems() {
    // The exchange empties the member before the loop starts, so spawnedItems never lists a card
    // that is being destroyed.
    for (const Ref<UIBuildingItem>& card : std::exchange(spawnedItems, {})) {
        // Off at once, so that the new cards are not laid out behind it.
        card->Owner().SetActive(false);
        card->Owner().Destroy();
    }
}

void UICraftBuildingPanel::AnimationPopup() {
    // A closing fade still under way would otherwise pull the alpha towards 0 against the new one.
    // Touches stay blocked until the entrance ends, so a moving card cannot be pressed.
    transition.Kill();
    SetTouchable(false);
    Owner().SetLocalPosition({0, -kRise, 0});
    transition = Sequence(this)
                     .Append(Tweens::LocalMoveY(Owner(), 0, kTransitionSeconds).SetEase(Ease::OutBack))
                     .Join(Tweens::Fade(*canvasGroup, 1, kTransitionSeconds))
                     .OnComplete([this] { SetTouchable(true); });
    Audio_Manager::instance()->play("sfx_ui_popup");
}

void UICraftBuildingPanel::OnCloseClick() {
    // An entrance left running would make the panel touchable again on completion, in the middle
    // of the fade.
    transition.Kill();
    SetTouchable(false);
    transition = Tweens::Fade(*canvasGroup, 0, kTransitionSeconds);
}

void UICraftBuildingPanel::SetTouchable(bool touchable) {
    canvasGroup->interactable = touchable;
    canvasGroup->blocksTouches = touchable;
}
