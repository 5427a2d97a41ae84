#pragma once

#include "engine/core/Shared.h"
#include "meta/cards/CardPage.h"

class HeroCardBuildUI;
struct HeroCardData;
class PopupUpgradeCardHeros;

// The page of hero cards, where they are upgraded and swapped into the deck.
class DeckBuilder : public CardPage {
public:
    using Card = engine::Shared<HeroCardData>;

    // Their number is the size of the deck.
    engine::List<engine::Ref<HeroCardBuildUI>> cardBuildslots;
    // The card that waits for a place, shown on the overlay.
    engine::Ref<HeroCardBuildUI> cardUIChoose;
    engine::Ref<PopupUpgradeCardHeros> popupUpgradeCardHero;

    void LoadHeroData() override;
    void PopulateUI() override;
    HeroCardBuildUI& CreateHeroCardUI(Card heroCardData, engine::Object& parent);
    void ShowUpgradePopup(HeroCardBuildUI& ui, Card cardData);
    // Nothing is left to do: the tile has followed every change made in the popup.
    void CloseUpgradePopup(const Card&) {}

    // Sets the deck's cards shaking, until one is tapped to give way to this one.
    void StartPickReplacement(HeroCardBuildUI& selectedCard);
    void SwapCards(HeroCardBuildUI& availableCard, HeroCardBuildUI& buildCard);

    void AddToCollection(Card card);
    void RemoveFromCollection(const Card& card);
    void SaveCollection();

private:
    engine::List<engine::Ref<CardTile>> DeckSlots() const override;
    void SortCollection();
    void AnimateSwap(engine::Object& availableTile, engine::Object& slotTile);

    engine::List<Card> cardDataHeroBuilds;
    engine::List<Card> cardDataAvailables;
    engine::List<Card> cardDataLockeds;
};
