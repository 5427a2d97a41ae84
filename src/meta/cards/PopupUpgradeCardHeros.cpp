/*
 * Draws a hero card's stats, sells the upgrade and can send the card off to a deck place. Setup
 * keeps the card, its tile and the page, and ShowUI runs again after a paid upgrade with the new
 * level.
 */
#include "meta/cards/PopupUpgradeCardHeros.h"

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Audio_Manager.h"
#include "meta/cards/DeckBuilder.h"
#include "meta/cards/HeroCardBuildUI.h"

using namespace engine;
using TemplateSystems::DataManager;

void PopupUpgradeCardHeros::Setup(Shared<HeroCardData> data, HeroCardBuildUI& uiCard, DeckBuilder& deckBuilderCtr,
                                  Callback actionComplete) {
    cardData = std::move(data);
    cardUI = uiCard;
    deckCtr = deckBuilderCtr;
    // Set before ShowUI, which runs it.
    actionCl = std::move(actionComplete);
    ShowUI(*cardData);
}

void PopupUpgradeCardHeros::ShowUI(const HeroCardData& card) {
    const auto hero = DataManager::Instance()->GetInfoDataHero(card);
    const auto statsAt = [&](int cardLevel) {
        return Stats{.damage = static_cast<float>(hero->GetDamageLevelUpgrade(0, cardLevel)),
                     .health = static_cast<float>(hero->GetHPLevelUpgrade(0, cardLevel))};
    };
    UISystems::UIManager::LoadIcon("Hero_" + hero->Id, heroIcon);
    // For a level 3 card this compares the stats of levels 3 and 4.
    ShowCard(hero->Name, card.Level, card.Quantity, statsAt(card.Level), statsAt(card.Level + 1));

    // A card already in the deck has no place to be offered.
    equipButton->Owner().SetActive(card.CardState != TemplateSystems::CardState::Build);
    equipButton->onClick.Set(this, &PopupUpgradeCardHeros::PickForDeck);
    if (actionCl) actionCl();
    OnTutorialCardSelected();
}

void PopupUpgradeCardHeros::PickForDeck() {
    Owner().SetActive(false);
    deckCtr->StartPickReplacement(*cardUI);
}

void PopupUpgradeCardHeros::UpgradeCard() {
    if (!PayForUpgrade(cardData->Level, cardData->Quantity)) return;
    DataManager& data = *DataManager::Instance();
    // The card is shared with the collection, so saving the collection stores its new level and
    // copies.
    data.SaveHeroCollection(data.CardsCollectionData());
    ShowUI(*cardData);
    OnTutorialCardUpgrade();
    Audio_Manager::instance()->play("sfx_ui_upgrade");
}
