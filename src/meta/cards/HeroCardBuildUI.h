#pragma once

#include "engine/core/Shared.h"
#include "meta/cards/CardTile.h"

class DeckBuilder;
struct HeroCardData;

// A hero's card: in a slot of the deck, among the player's other cards, or still locked.
class HeroCardBuildUI : public CardTile {
public:
    engine::Ref<engine::Button> pickButton;

    void Setup(engine::Shared<HeroCardData> data, DeckBuilder& builder);
    const engine::Shared<HeroCardData>& GetCardData() const { return cardData; }
    void OnClick() override;
    void ConfigureButtons() override;

private:
    void OpenUpgradePopup();

    engine::Shared<HeroCardData> cardData;
    engine::Ref<DeckBuilder> deckBuilder;
};
