#pragma once

#include "meta/equipment/ItemDetailsPopup.h"

namespace engine {
class Button;
}

class EquipmentUI;

// The popup in which a piece of equipment is levelled up, put on or taken off.
class InfoItemEquipmentPopup : public ItemDetailsPopup {
public:
    engine::Ref<engine::Label> LevelText;
    engine::Ref<engine::Label> desText;
    // Its parent is hidden at the level cap.
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> coinText;
    engine::Ref<engine::Label> actionButtonText;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> levelUpButton;

    void Setup(engine::Shared<EquipmentItemData> equipData, bool isWorn, EquipmentUI& page);
    // Shows or withdraws the offer of a level-up, and tells whether the item is at its cap.
    bool CheckLevelMax();
    void OnEquipButtonClicked();
    void OnLevelUpButtonClicked();
    void Close();

private:
    void OnDisable() override;

    engine::Shared<EquipmentItemData> equipmentItemData;
    engine::Ref<EquipmentUI> equipmentUI;
    bool isEquipped = false;
    int price = 0;
    int levelMax = 0;
};
