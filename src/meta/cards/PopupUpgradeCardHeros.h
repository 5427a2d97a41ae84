#pragma once

#include "engine/core/Shared.h"
#include "meta/cards/CardUpgradePopup.h"

class DeckBuilder;
class HeroCardBuildUI;
struct HeroCardData;

// Shows a hero card's soldier, upgrades the card, and offers one outside the deck a place in it.
class PopupUpgradeCardHeros : public CardUpgradePopup {
public:
    engine::Ref<engine::Button> equipButton;

    void Setup(engine::Shared<HeroCardData> data, HeroCardBuildUI& uiCard, DeckBuilder& deckBuilderCtr,
               engine::Callback actionComplete);
    void ShowUI(const HeroCardData& card);
    void UpgradeCard() override;

private:
    void PickForDeck();

    engine::Shared<HeroCardData> cardData;
    engine::Ref<HeroCardBuildUI> cardUI;
    engine::Ref<DeckBuilder> deckCtr;
};
