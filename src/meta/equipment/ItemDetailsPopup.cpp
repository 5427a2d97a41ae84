/*
 * Fills the part that the equipment popups have in common from an item and its catalogue row.
 * Name, tier and bonuses come from the row, while HP and damage come from the item itself, since
 * these grow with it.
 */
#include "meta/equipment/ItemDetailsPopup.h"

#include "data/DataManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"
#include "meta/equipment/BonusItemListUI.h"
#include "meta/equipment/ItemEquipmentUI.h"

using namespace engine;

Shared<EquipmentInfData> ItemDetailsPopup::ShowDetails(const Shared<EquipmentItemData>& item) {
    const auto data = TemplateSystems::DataManager::Instance();
    const auto row = data->GetEquipmentInfo(item->Id);
    // No click handler is passed, so SetItem leaves the tile's button as it was.
    itemlUI->SetItem(item, false);
    nameText->SetText(row->Name);
    typeText->SetText(EnumName(row->Rarity));
    typeText->color = data->GetColor(row->Rarity);
    hpText->SetText(ToText(item->HP));
    damageText->SetText(ToText(item->Damage));
    bonusItemListUI->Show(row);
    return row;
}

void MergeCompletePopup::Setup(const Shared<EquipmentItemData>& equipData) {
    Owner().SetActive(true);
    ShowDetails(equipData);
}

void MergeCompletePopup::ClosePopup() {
    Owner().SetActive(false);
}
