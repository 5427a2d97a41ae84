#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

class BonusItemListUI;
struct EquipmentInfData;
struct EquipmentItemData;
class ItemEquipmentUI;

// What the popups about one piece of equipment share: its tile, name, tier, stats and bonuses.
class ItemDetailsPopup : public engine::Component {
public:
    engine::Ref<ItemEquipmentUI> itemlUI;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> typeText;
    engine::Ref<engine::Label> damageText;
    engine::Ref<engine::Label> hpText;
    engine::Ref<BonusItemListUI> bonusItemListUI;

protected:
    // Returns the item's row of the catalogue.
    engine::Shared<EquipmentInfData> ShowDetails(const engine::Shared<EquipmentItemData>& item);
};

// Presents the item that a merge has made.
class MergeCompletePopup : public ItemDetailsPopup {
public:
    void Setup(const engine::Shared<EquipmentItemData>& equipData);
    void ClosePopup();
};
