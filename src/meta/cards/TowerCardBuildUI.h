#pragma once

#include "engine/core/Shared.h"
#include "meta/cards/CardTile.h"

struct BuildingCollectionItem;
class UpgradeBuilder;

// A building's card, owned or still locked.
class TowerCardBuildUI : public CardTile {
public:
    // A card of an unknown building is logged and hidden.
    void Setup(engine::Shared<BuildingCollectionItem> data, UpgradeBuilder& builder);
    const engine::Shared<BuildingCollectionItem>& GetCardData() const { return cardData; }
    void OnClick() override;
    void ConfigureButtons() override;

private:
    engine::Shared<BuildingCollectionItem> cardData;
    engine::Ref<UpgradeBuilder> deckBuilder;
};
