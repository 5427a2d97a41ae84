/*
 * Draws a building card's stats and sells its upgrade. UpgradeCard pays first, then saves, then
 * draws the card at its new level; without payment it stops at once.
 */
#include "meta/cards/PopupUpgradeCardTowers.h"

#include "base/buildings/BuildingData.h"
#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"

using namespace engine;
using TemplateSystems::DataManager;

void PopupUpgradeCardTowers::Setup(Shared<BuildingCollectionItem> data, Callback actionComplete) {
    cardData = std::move(data);
    actionCl = std::move(actionComplete);
    ShowUI(*cardData);
}

void PopupUpgradeCardTowers::ShowUI(const BuildingCollectionItem& card) {
    const auto building = DataManager::Instance()->GetBuildingDataByID(card.buildingID);
    // The building's own level stays at 1 and just the card's level varies: a level 2 card
    // compares upgrades 2 and 3.
    const auto now = building->GetLevelDataUpgrade(1, card.Level);
    const auto next = building->GetLevelDataUpgrade(1, card.Level + 1);
    heroIcon->sprite = now->icon;
    upgradedRangeText->SetText(ToText(now->attackRange));
    upgradedSpeedText->SetText(ToText(now->attackSpeed));
    // Read at each drawing, so after an upgrade it shows the balance left.
    coinText->SetText(ToText(*DataManager::COINS));
    ShowCard(building->nameBase, card.Level, card.Quantity, {now->attackDamage, now->health},
             {next->attackDamage, next->health});
    if (actionCl) actionCl();
    OnTutorialCardSelected();
}

void PopupUpgradeCardTowers::UpgradeCard() {
    if (!PayForUpgrade(cardData->Level, cardData->Quantity)) return;
    DataManager::Instance()->SaveBuildingCollection();
    ShowUI(*cardData);
    Audio_Manager::instance()->play("Click");
    OnTutorialCardUpgrade();
}
