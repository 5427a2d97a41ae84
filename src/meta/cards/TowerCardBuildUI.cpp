/*
 * Draws a building's card and opens its upgrade popup straight from a tap.
 */
#include "meta/cards/TowerCardBuildUI.h"

#include "base/buildings/BuildingData.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/sound/Audio_Manager.h"
#include "meta/cards/UpgradeBuilder.h"

using namespace engine;
using State = TemplateSystems::CardState;

void TowerCardBuildUI::Setup(Shared<BuildingCollectionItem> data, UpgradeBuilder& builder) {
    cardData = std::move(data);
    deckBuilder = builder;
    const auto building = TemplateSystems::DataManager::Instance()->GetBuildingDataByID(cardData->buildingID);
    if (!building) {
        LOG_ERROR("Null");
        // With no building there is no name or icon to draw, so the tile is hidden.
        Owner().SetActive(false);
        return;
    }
    iconImage->sprite = building->GetLevelData(1)->icon;
    // A building card has no deck state here: it is either available or locked.
    ShowCard(building->nameBase, cardData->isUnlocked ? State::Available : State::Lock, cardData->Level,
             cardData->Quantity);
}

void TowerCardBuildUI::OnClick() {
    deckBuilder->ShowUpgradePopup(*this, cardData);
    Audio_Manager::instance()->play("Click");
}

void TowerCardBuildUI::ConfigureButtons() {
    Offer(*upgradeButton, [this] { deckBuilder->ShowUpgradePopup(*this, cardData); });
    // Offer has just switched the button on, so this hides it again for a locked card.
    upgradeButton->Owner().SetActive(CardState() == State::Build || CardState() == State::Available);
}
