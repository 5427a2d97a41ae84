#pragma once

#include "engine/core/Shared.h"
#include "meta/cards/CardUpgradePopup.h"

struct BuildingCollectionItem;

// Shows a building's first level as its card makes it, and upgrades the card.
class PopupUpgradeCardTowers : public CardUpgradePopup {
public:
    engine::Ref<engine::Label> upgradedRangeText;
    engine::Ref<engine::Label> upgradedSpeedText;
    engine::Ref<engine::Label> coinText;

    void Setup(engine::Shared<BuildingCollectionItem> data, engine::Callback actionComplete);
    void ShowUI(const BuildingCollectionItem& card);
    void UpgradeCard() override;

private:
    engine::Shared<BuildingCollectionItem> cardData;
};
