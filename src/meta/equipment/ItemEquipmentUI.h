#pragma once

#include <functional>

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class CorvexUINoticeItem;
struct EquipmentItemData;
class UIStarCtr;

// The tile of one piece of equipment: its picture on its tier's colour, with its level and stars.
class ItemEquipmentUI : public engine::Component {
public:
    using Item = engine::Shared<EquipmentItemData>;
    using ClickHandler = std::function<void(Item equipment, bool isEquipped)>;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Label> levelText;
    engine::Ref<UIStarCtr> uIStarCtr;
    engine::Ref<engine::Button> button;
    // Optional: red while the bag holds enough of the kind to merge.
    engine::Ref<CorvexUINoticeItem> noticeItem;

    // Without an item that the catalogue knows, the tile is cleared. Otherwise the item takes the catalogue's tier.
    void SetItem(Item equipment, bool isEquipped, ClickHandler onClick = {});
    const Item& ItemEquipmentData() const { return itemEquipmentData; }
    bool IsSlotEmpty() const { return !itemEquipmentData; }
    // Also hides the tile.
    void Clear();
    void UpdateNotice();

private:
    Item itemEquipmentData;
};
