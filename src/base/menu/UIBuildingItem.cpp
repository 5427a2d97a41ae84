/*
 * Fills in a card for one of three cases: a new building, an upgrade or a building at its top
 * level. The first two price the button through BuildingManager, then choose between the active
 * and the disabled objects by the building's unlock state or the safe-zone level. Affordability is
 * read once, while the card is being filled, so a later change of funds shows only after another
 * call to UpdateButtonVisuals.
 */
#include "base/menu/UIBuildingItem.h"

#include <fmt/format.h>

#include "base/SafeZoneController.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

// Equal values give a single number and different ones a comparison: 10 and 15 become 10 >> 15,
// with the 15 in green. A figure that rises from 0 is still shown, since only two zeros hide it.
void ShowFigure(Label& label, float previous, float next) {
    label.Owner().SetActive(previous != 0 || next != 0);
    label.SetText(previous == next ? ToText(previous)
                                   : fmt::format("{} >> <color=green>{}</color>", ToText(previous), ToText(next)));
}

}  // namespace

void UIBuildingItem::SetupInfo(const BuildingData& config, const Level& data, int currentLevel) {
    if (!data) return;
    OnBuildClickEvent.Clear();
    ShowBuilding(*data, *data, fmt::format("LV. {}", currentLevel));
    ShowOffer(*data, "Build");
    ShowAvailable(TemplateSystems::DataManager::Instance()->IsBuildingUnlocked(config.ID));
    // The index counts from 0 and the text from 1, so an index of 2 reads as chapter 3.
    txtUnlockByChapter->SetText(fmt::format("Unlock after chapter {}", config.LevelIndexUnlock + 1));
    txtUnlockByChapter->Owner().SetActive(true);
    unlockConditionText->Owner().SetActive(false);
}

void UIBuildingItem::SetupUpgradeInfo(const Level& levelPrevious, const Level& levelNext, int currentLevel) {
    if (!levelPrevious || !levelNext) return;
    ShowBuilding(*levelPrevious, *levelNext, fmt::format("LV. {} >> {}", currentLevel, currentLevel + 1));
    ShowOffer(*levelNext, "Upgrade");
    ToggleByCondition(levelNext->levelUnlockCondition);
}

void UIBuildingItem::SetupMaxLevelInfo(const Level& data, int currentLevel) {
    if (!data) return;
    ShowBuilding(*data, *data, fmt::format("LV. {}", currentLevel));
    // All three are set by hand because ShowAvailable, which serves the other cases, turns
    // maxLevelObjects off.
    activeObjects->SetActive(false);
    disbleObjects->SetActive(false);
    maxLevelObjects->SetActive(true);
}

void UIBuildingItem::ToggleByCondition(int levelUnlockCondition) {
    // Reaching the level exactly is enough: a condition of 3 opens at zone level 3.
    ShowAvailable(SafeZoneController::Instance()->CurrentZoneLevel() >= levelUnlockCondition);
    txtUnlockByChapter->Owner().SetActive(false);
    unlockConditionText->Owner().SetActive(true);
}

void UIBuildingItem::UpdateButtonVisuals(bool canAfford) {
    // Without a button the image and the price colour are skipped as well, so buildButtonImage is
    // needed only along with it.
    if (!buildButton) return;
    buildButton->SetInteractable(canAfford);
    buildButtonImage->sprite = canAfford ? buttonNormalSprite : buttonDisabledSprite;
    priceText->color = canAfford ? textNormalColor : textDisabledColor;
}

void UIBuildingItem::ShowBuilding(const BuildingLevelData& previous, const BuildingLevelData& next, std::string level) {
    // Icon, name and description come from the next level, so an upgrade card presents the
    // building as it will become.
    iconImage->sprite = next.icon;
    nameText->SetText(next.name);
    description->SetText(next.description);
    levelText->SetText(std::move(level));
    ShowFigure(*healthText, previous.health, next.health);
    ShowFigure(*damageText, previous.attackDamage, next.attackDamage);
    ShowFigure(*rangeText, previous.attackRange, next.attackRange);
    ShowFigure(*attackSpeedText, previous.attackSpeed, next.attackSpeed);
}

void UIBuildingItem::ShowOffer(const BuildingLevelData& data, std::string action) {
    upgradeCostText->SetText(ToText(data.upgradeCost));
    unlockConditionText->SetText(fmt::format("Unlock After Castle level {}", data.levelUnlockCondition));
    buttonText->SetText(std::move(action));
    UpdateButtonVisuals(BuildingManager::Instance()->CanAffordBuilding(data.upgradeCost));
}

void UIBuildingItem::ShowAvailable(bool available) {
    activeObjects->SetActive(available);
    disbleObjects->SetActive(!available);
    maxLevelObjects->SetActive(false);
    iconImage->color = available ? Colors::White : Colors::Black;
}
