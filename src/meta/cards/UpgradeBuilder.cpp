/*
 * Splits the configured buildings into owned and locked cards and draws a tile for each.
 * LoadHeroData fills both lists and PopulateUI only reads them, so a redraw shows no newly owned
 * building until the data is loaded again. ShowUpgradePopup links a tile to the popup through a
 * callback.
 */
#include "meta/cards/UpgradeBuilder.h"

#include "base/buildings/BuildingData.h"
#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"
#include "meta/MenuLevel.h"
#include "meta/cards/PopupUpgradeCardTowers.h"
#include "meta/cards/TowerCardBuildUI.h"

using namespace engine;
using TemplateSystems::DataManager;

void UpgradeBuilder::LoadHeroData() {
    DataManager& data = *DataManager::Instance();
    cardDataAvailables = data.BuildingCollectionData();
    cardDataLockeds.clear();
    for (const auto& building : data.buildingConfig->Data) {
        if (data.GetBuildingCollectionItem(building->ID)) continue;
        // This placeholder card goes into the page's own list only. The player's collection is not
        // touched, so drawing a locked building never makes it owned.
        cardDataLockeds.Add(Share(BuildingCollectionItem{.buildingID = building->ID, .isUnlocked = false}));
    }
    menuLevel->UnLockMenuUI();
}

void UpgradeBuilder::PopulateUI() {
    coinText->SetText(ToText(*DataManager::COINS));
    ResetLists();
    for (const Card& card : cardDataAvailables) CreateHeroCardUI(card, *cardsAvailableListContent);
    for (const Card& card : cardDataLockeds) CreateHeroCardUI(card, *cardsLockListContent);
}

TowerCardBuildUI& UpgradeBuilder::CreateHeroCardUI(Card cardData, Object& parent) {
    TowerCardBuildUI& tile = Instantiate<TowerCardBuildUI>(cardPrefab, {.parent = parent});
    tile.Setup(std::move(cardData), *this);
    return tile;
}

void UpgradeBuilder::ShowUpgradePopup(TowerCardBuildUI& ui, Card cardData) {
    if (!popupUpgradeCardHero) return;
    // The callback sets the tile up again from the same card that the popup was given.
    popupUpgradeCardHero->Setup(cardData, [this, tile = Ref(ui), cardData] { tile->Setup(cardData, *this); });
    popupUpgradeCardHero->Owner().SetActive(true);
}

List<Ref<CardTile>> UpgradeBuilder::DeckSlots() const {
    return {cardBuildslots.begin(), cardBuildslots.end()};
}
