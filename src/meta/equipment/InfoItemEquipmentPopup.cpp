/*
 * Shows one item with its level, price and bonuses, and carries out the buttons' actions. Setup
 * fills everything and is run again after a level-up, so price and cap always come from its last
 * run. Equipping is handed to the page, while a level-up changes the shared item here. The page
 * redraws when the popup is disabled.
 */
#include "meta/equipment/InfoItemEquipmentPopup.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"
#include "meta/equipment/EquipmentUI.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using TemplateSystems::DataManager;
using TemplateSystems::TypeRarity;

void InfoItemEquipmentPopup::Setup(Shared<EquipmentItemData> equipData, bool isWorn, EquipmentUI& page) {
    const DataManager& data = *DataManager::Instance();
    equipmentItemData = std::move(equipData);
    isEquipped = isWorn;
    equipmentUI = page;

    const auto row = ShowDetails(equipmentItemData);
    if (const auto tier = data.GetRankUpBonusInfoData(row->Rarity)) levelMax = tier->UpgradeLvMax;
    // Level is stored from zero and shown from one. A stored 4 under a cap of 10 reads "5/10", and
    // the price is looked up for 5.
    const int shownLevel = equipmentItemData->Level + 1;
    LevelText->SetText(fmt::format("{}/{}", shownLevel, levelMax));
    desText->SetText(" " + row->Description);

    price = data.GetPriceInfo(shownLevel);
    priceText->SetText(ToText(price));
    coinText->SetText(ToText(*DataManager::COINS));
    coinText->color = DataManager::CanAfford(price) ? Colors::White : Colors::Red;

    actionButtonText->SetText(isEquipped ? "Unequip" : "Equip");
    equipButton->onClick.Set(this, &InfoItemEquipmentPopup::OnEquipButtonClicked);
    levelUpButton->onClick.Set(this, &InfoItemEquipmentPopup::OnLevelUpButtonClicked);
    CheckLevelMax();
    Tutorial::CompleteIfCurrent(TutorialStepID::Pick_Item);
}

bool InfoItemEquipmentPopup::CheckLevelMax() {
    // Compares the shown level with the cap. With a cap of 10, a stored 8 shows as 9 and can still
    // rise, while a stored 9 shows as 10 and cannot.
    const bool canLevel = equipmentItemData->Level + 1 < levelMax;
    priceText->Owner().Parent()->SetActive(canLevel);
    levelUpButton->SetInteractable(canLevel);
    return !canLevel;
}

void InfoItemEquipmentPopup::OnEquipButtonClicked() {
    if (isEquipped) {
        equipmentUI->UnequipItem(equipmentItemData);
    } else {
        Tutorial::CompleteIfCurrent(TutorialStepID::Equip_Item);
        equipmentUI->EquipItem(equipmentItemData);
    }
    Close();
}

void InfoItemEquipmentPopup::OnLevelUpButtonClicked() {
    EquipmentItemData& item = *equipmentItemData;
    LOG_WARNING("{} Max Level {}", item.Level, levelMax);
    // Checked before the coins, so an item at its cap costs nothing.
    if (CheckLevelMax()) return;
    if (!DataManager::CanAfford(price)) {
        LOG_WARNING("Not enough coins to upgrade!");
        return;
    }
    DataManager::AddCoins(-price);
    ++item.Level;
    ++item.HP;
    // Tiers are compared by their order in the enum, so Legenrary1 and those after it gain 2
    // damage per level and the earlier ones gain 1.
    item.Damage += item.Rarity >= TypeRarity::Legenrary1 ? 2 : 1;
    // Refreshes the stats, the coins and the price of the next level, which the next click will
    // charge.
    Setup(equipmentItemData, isEquipped, *equipmentUI);
    DataManager::Instance()->SaveData();
    Audio_Manager::instance()->play("Click");
}

void InfoItemEquipmentPopup::Close() {
    Audio_Manager::instance()->play("Click");
    Owner().SetActive(false);
}

void InfoItemEquipmentPopup::OnDisable() {
    // Runs however the popup is switched off, not just through Close. The page is unset until the
    // first Setup.
    if (equipmentUI) equipmentUI->OnPopupHidden(*this);
}
