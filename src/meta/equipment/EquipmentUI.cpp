/*
 * Draws the worn gear, the stats and the bag of the current hero, and moves items between gear and
 * bag. A click on a tile opens the item popup, which calls back into EquipItem or UnequipItem.
 * These change the shared save data, save it and redraw the page. Popups that change data by
 * themselves are caught up with through OnPopupHidden.
 */
#include "meta/equipment/EquipmentUI.h"

#include "data/DataManager.h"
#include "engine/core/EnumName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "meta/equipment/InfoItemEquipmentPopup.h"
#include "meta/equipment/ItemEquipmentUI.h"

using namespace engine;
using TemplateSystems::DataManager;
using TemplateSystems::TypeEquipment;

void EquipmentUI::UpdateUI() {
    UpdateHeroDisplay();
    PopulateEquipmentList();
}

void EquipmentUI::UpdateHeroDisplay() {
    const DataManager& data = *DataManager::Instance();
    // Has to come first, because it points equipmentHeroDataCur at the current hero's entry, which
    // the loop below reads.
    ShowHero();
    hpText->SetText(fmt::format(" {}", data.GetHeroHP(currentHeroId)));
    attackText->SetText(fmt::format(" {}", data.GetHeroAttack(currentHeroId)));
    UISystems::UIManager::instance()->UpdateCoins();

    // Counts on across both sides, so the first tile on the right is slot 3. The order of
    // TypeEquipment must therefore match the order of the tiles, left side first.
    int slot = 0;
    for (const Slots& side : {leftSlots, rightSlots}) {
        for (const Ref<ItemEquipmentUI>& tile : side) {
            const Item worn = equipmentHeroDataCur->Equipment.Get(EnumName(static_cast<TypeEquipment>(slot++)));
            // An empty slot gives a null item, and SetItem then clears and hides the tile.
            tile->SetItem(worn, true, std::bind_front(&EquipmentUI::OnItemClicked, this));
        }
    }
}

void EquipmentUI::PopulateEquipmentList() {
    equipmentListContent->DestroyChildren();
    for (const Item& item : DataManager::SortBagEquipmentData(DataManager::Instance()->BagEquipmentData())) {
        Instantiate<ItemEquipmentUI>(itemEquipmentPrefab, {.parent = equipmentListContent})
            .SetItem(item, false, std::bind_front(&EquipmentUI::OnItemClicked, this));
    }
}

void EquipmentUI::ClearSlots(const List<SlotUI>& slots) {
    for (const SlotUI& slot : slots) {
        slot.image->sprite = nullptr;
        slot.levelText->SetText("");
    }
}

void EquipmentUI::OnItemClicked(Item equipment, bool isEquipped) {
    infoItemEquipmentPopup->Owner().SetActive(true);
    infoItemEquipmentPopup->Setup(std::move(equipment), isEquipped, *this);
}

void EquipmentUI::OpenPoupMerge() {
    mergePopup->SetActive(true);
}

// A popup is also disabled when the whole scene goes, and there is nothing left to draw on then.
void EquipmentUI::OnPopupHidden(const Component& popup) {
    if (!popup.Owner().IsActive() && IsActiveAndEnabled()) UpdateUI();
}

void EquipmentUI::EquipItem(Item equipment) {
    DataManager& data = *DataManager::Instance();
    const std::string slot = EnumName(DataManager::GetEquipmentType(equipment->Id));
    // The old item has to be fetched before Set overwrites the slot, or it would be lost. An empty
    // slot adds nothing to the bag.
    if (const Item replaced = equipmentHeroDataCur->Equipment.Get(slot)) data.BagEquipmentData().Add(replaced);
    equipmentHeroDataCur->Equipment.Set(slot, equipment);
    data.BagEquipmentData().Remove(equipment);
    // Saved once both moves are done, so that the save does not hold the item in the bag and on
    // the hero at once.
    data.SaveData();
    UpdateUI();
}

// The item is looked for rather than its slot worked out: in a damaged save it may be worn in the wrong one.
void EquipmentUI::UnequipItem(Item equipment) {
    DataManager& data = *DataManager::Instance();
    auto& gear = equipmentHeroDataCur->Equipment;
    const auto worn = std::ranges::find(gear, equipment, &OrderedMap<EquipmentItemData>::Entry::second);
    // An item that is not worn leaves bag and save alone, so a repeated call cannot add it to the
    // bag twice. The page is redrawn either way.
    if (worn != gear.end()) {
        gear.Set(worn->first, nullptr);
        data.BagEquipmentData().Add(equipment);
        data.SaveData();
    }
    UpdateUI();
}
