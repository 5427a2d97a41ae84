/*
 * Draws an upgrade and takes payment for it. ShowCard stores the copies held, the copies needed
 * and the price, and CanUpgrade, the button and PayForUpgrade work from those stored figures. A
 * subclass therefore has to call ShowCard again after a paid upgrade, to load the figures of the
 * new level.
 */
#include "meta/cards/CardUpgradePopup.h"

#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace {

// A gain of 0 leaves the bare value, while other gains follow it in green.
std::string StatText(float value, float gain) {
    return gain == 0 ? ToText(value) : fmt::format("{} <color=green>+ {}</color>", ToText(value), ToText(gain));
}

}  // namespace

void CardUpgradePopup::ShowCard(const std::string& name, int level, int quantity, Stats now, Stats next) {
    const DataManager& data = *DataManager::Instance();
    currentResources = quantity;
    requiredResources = data.GetUpgradeCardHeroCount(level);
    upgradeCost = data.GetUpgradeCardHeroPrice(level);
    const int maxLevel = data.GetMaxLevelUpgradeCard();

    if (level + 1 >= maxLevel) next = now;
    heroNameText->SetText(name);
    upgradedDamageText->SetText(StatText(now.damage, next.damage - now.damage));
    upgradedHPText->SetText(StatText(now.health, next.health - now.health));
    levelText->SetText(fmt::format("{}/{}", level, maxLevel));
    ShowProgress(level, quantity);

    upgradeButton->Owner().SetActive(level < maxLevel);
    if (level < maxLevel) ConfigureUpgradeButton();
}

void CardUpgradePopup::ConfigureUpgradeButton() {
    upgradeButton->SetInteractable(CanUpgrade());
    upgradeCostText->SetText(ToText(upgradeCost));
    upgradeCostText->color = DataManager::CanAfford(upgradeCost) ? Colors::White : Colors::Red;
    upgradeButton->onClick.Set(this, &CardUpgradePopup::UpgradeCard);
}

bool CardUpgradePopup::CanUpgrade() const {
    return currentResources >= requiredResources && DataManager::CanAfford(upgradeCost);
}

// The arguments are the caller's own fields and change in place. With 12 copies and 10 needed,
// level 3 becomes level 4 with 2 copies left. When it returns false, nothing has been changed.
bool CardUpgradePopup::PayForUpgrade(int& level, int& quantity) {
    if (!CanUpgrade()) return false;
    DataManager::AddCoins(-upgradeCost);
    quantity -= requiredResources;
    ++level;
    return true;
}

void CardUpgradePopup::Close() {
    Audio_Manager::instance()->play("Click");
    Owner().SetActive(false);
}

void CardUpgradePopup::OnTutorialCardSelected() {
    Tutorial::CompleteIfCurrent(TutorialStepID::Pick_Card);
}

void CardUpgradePopup::OnTutorialCardUpgrade() {
    // Without this check the popup would close after each upgrade, not just in the tutorial's
    // step.
    if (!Tutorial::IsCurrent(TutorialStepID::Upgrade_Card)) return;
    Tutorial::CompleteIfCurrent(TutorialStepID::Upgrade_Card);
    Owner().SetActive(false);
}
