/*
 * Shows an item on a tile, or clears the tile when there is nothing to show. SetItem looks up the
 * catalogue row, stores the item and paints it, then ties the optional notice to the item's id.
 * UpdateNotice relies on that stored item.
 */
#include "meta/equipment/ItemEquipmentUI.h"

#include "data/DataManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UINoticeManager.h"
#include "framework/widgets/UIStarCtr.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace {

std::string NoticeKeyOf(const EquipmentItemData& item) {
    // Built from the id alone, so all copies of an item share one notice.
    return EnumName(NoticeKey::Equipment_Item) + item.Id;
}

}  // namespace

void ItemEquipmentUI::SetItem(Item equipment, bool isEquipped, ClickHandler onClick) {
    const DataManager& data = *DataManager::Instance();
    const bool hasId = equipment && !equipment->Id.empty();
    const auto row = hasId ? data.GetEquipmentInfo(equipment->Id) : nullptr;
    if (!row) {
        // An empty slot is normal and stays silent. Only an id that the catalogue lacks is logged.
        if (hasId) LOG_ERROR("The item \"{}\" is not in the catalogue", equipment->Id);
        Clear();
        return;
    }
    // Writes through the shared pointer, so the caller's own item takes the tier too, not just the
    // tile.
    equipment->Rarity = row->Rarity;
    itemEquipmentData = equipment;

    Owner().SetActive(true);
    levelText->SetText(fmt::format("Lv {}", equipment->Level + 1));
    bgImage->color = data.GetColor(row->Rarity);
    const int stars = DataManager::GetStar(row->Rarity);
    if (stars > 0) uIStarCtr->DisplayStars(stars, false);
    uIStarCtr->Owner().SetActive(stars > 0);
    UISystems::UIManager::LoadIconEquipments(equipment->Id, iconImage);

    // The handler reads the stored item at the time of the click, so it passes on what the tile
    // holds by then.
    if (onClick) button->onClick.Set(this, [this, onClick, isEquipped] { onClick(itemEquipmentData, isEquipped); });
    if (noticeItem) {
        noticeItem->UpdateTrigger(NoticeKeyOf(*equipment));
        UpdateNotice();
    }
}

void ItemEquipmentUI::Clear() {
    itemEquipmentData = nullptr;
    Owner().SetActive(false);
}

void ItemEquipmentUI::UpdateNotice() {
    if (!itemEquipmentData) return;
    const bool canMerge = DataManager::Instance()->CanMergeItems(itemEquipmentData->Id);
    UINoticeManager<std::string>::Instance()->UpdateInfo(NoticeKeyOf(*itemEquipmentData),
                                                         canMerge ? NoticeStatus::Red : NoticeStatus::None);
}
