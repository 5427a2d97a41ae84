#pragma once

#include "engine/core/Shared.h"
#include "meta/cards/CardPage.h"

namespace engine {
class Label;
}

struct BuildingCollectionItem;
class PopupUpgradeCardTowers;
class TowerCardBuildUI;

// The page of building cards, where they are upgraded.
class UpgradeBuilder : public CardPage {
public:
    using Card = engine::Shared<BuildingCollectionItem>;

    engine::Ref<engine::Label> coinText;
    // Buildings have no deck, so this may stay empty.
    engine::List<engine::Ref<TowerCardBuildUI>> cardBuildslots;
    engine::Ref<PopupUpgradeCardTowers> popupUpgradeCardHero;

    void LoadHeroData() override;
    void PopulateUI() override;
    TowerCardBuildUI& CreateHeroCardUI(Card cardData, engine::Object& parent);
    void ShowUpgradePopup(TowerCardBuildUI& ui, Card cardData);

private:
    engine::List<engine::Ref<CardTile>> DeckSlots() const override;

    engine::List<Card> cardDataAvailables;
    engine::List<Card> cardDataLockeds;
};
