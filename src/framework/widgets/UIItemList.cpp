/*
 * UIItemList creates one UIItem per record or sprite and keeps them in _items, destroying the
 * former ones first. Each UIItem stores its data, picks an icon by item type and formats its
 * quantity; both kinds of Setup end in ShowQuantity.
 */
#include "framework/widgets/UIItemList.h"

#include "base/buildings/BuildingData.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"

using namespace engine;
using UISystems::UIManager;

namespace Brenlo::UI {

void UIItem::Setup(const ItemInfo& info) {
    Owner().SetActive(true);
    item = info;
    if (_txtName) _txtName->SetText(item.Id);
    if (_icon) ShowIcon();
    // The threshold is tested on the magnitude, so with the defaults -3 shows as "-3", 3 as "+3",
    // and 0.5 is hidden.
    ShowQuantity(std::abs(static_cast<float>(item.Quantity)) >= _valueThreshold, item.Quantity > 0);
}

void UIItem::Setup(Shared<Sprite> sprite, const std::string& name, int quantity) {
    Owner().SetActive(true);
    // A null sprite keeps the icon already there. The stored id and type are not touched by this
    // overload.
    if (_icon && sprite) _icon->sprite = sprite;
    item.Quantity = quantity;
    if (_txtName) _txtName->SetText(name);
    SetupQuantity();
}

void UIItem::SetupQuantity() {
    // Here the sign counts: with a threshold of 1 a negative quantity is hidden.
    ShowQuantity(item.Quantity >= _valueThreshold, true);
}

void UIItem::ShowIcon() {
    if (item.ItemType != ItemInfo::kEquipment && item.ItemType != ItemInfo::kHero &&
        item.ItemType != ItemInfo::kTower) {
        // Types other than these three leave the background colour as it is.
        return UIManager::LoadIcon(item.Id, _icon);
    }
    ShowRankedIcon();
    if (_bg) _bg->color = item.ColorRarity;
}

void UIItem::ShowRankedIcon() {
    if (item.Id.empty()) {
        _icon->sprite = _defaultSprite;
    } else if (item.ItemType == ItemInfo::kEquipment) {
        UIManager::LoadIconEquipments(item.Id, _icon);
    } else if (item.ItemType == ItemInfo::kHero) {
        // A numeric id is written back from its number; any other text follows "Hero_" unchanged.
        const std::optional<int> number = ParseInt(item.Id);
        UIManager::LoadIcon("Hero_" + (number ? ToText(*number) : item.Id), _icon);
    } else if (const auto building = TemplateSystems::DataManager::Instance()->GetBuildingDataByID(item.Id)) {
        _icon->sprite = building->GetLevelData(1)->icon;
    } else {
        LOG_ERROR("Null");
    }
}

void UIItem::ShowQuantity(bool shown, bool wrapped) {
    if (!_txtQuantity) return;
    _txtQuantity->Owner().SetActive(shown);
    // Fifteen significant digits drop the binary rounding noise of a double: 0.1 + 0.2 gives
    // "0.3", and 2.0 gives "2".
    const std::string number = fmt::format("{:.15g}", item.Quantity);
    _txtQuantity->SetText(wrapped ? _strPrefix + number + _strSuffix : number);
}

template <class Fill>
void UIItemList::Rebuild(int count, bool needNativeSize, Fill fill) {
    if (_layoutGroup) _layoutGroup->SetEnabled(false);
    ClearItems();
    for (int i = 0; i < count; ++i) {
        UIItem& line = Instantiate<UIItem>(_itemPrefab, {.parent = _container});
        fill(line, i);
        // Comes after fill, because the native size depends on the sprite that fill assigns.
        if (needNativeSize && line.Icon()) line.Icon()->SetNativeSize();
        _items.Add(line);
    }
    if (_layoutGroup) _layoutGroup->SetEnabled(true);
}

void UIItemList::Setup(const List<ItemInfo>& records, bool needNativeSize) {
    Rebuild(records.Count(), needNativeSize, [&](UIItem& line, int i) { line.Setup(records[i]); });
}

void UIItemList::Setup(const List<Shared<Sprite>>& sprites, bool needNativeSize) {
    // Quantity 0 is below the default threshold, so the lines show no number.
    Rebuild(sprites.Count(), needNativeSize, [&](UIItem& line, int i) { line.Setup(sprites[i], "", 0); });
}

void UIItemList::ClearItems() {
    // Empties _items before destroying anything, so the list never holds lines on their way out.
    for (const Ref<UIItem>& line : std::exchange(_items, {})) {
        if (line) line->Owner().Destroy();
    }
}

}  // namespace Brenlo::UI
