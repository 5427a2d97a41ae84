#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"
#include "framework/widgets/ItemInfo.h"

namespace engine {
class Image;
class Label;
struct Sprite;
}  // namespace engine

namespace Brenlo::UI {

// Shows one reward: its icon on a background of its rarity, and how many.
class UIItem : public engine::Component {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _bg;
    engine::Ref<engine::Label> _txtName;
    engine::Ref<engine::Label> _txtQuantity;
    std::string _strPrefix = "+";
    std::string _strSuffix;
    // A smaller quantity is not shown.
    int _valueThreshold = 1;
    // For a reward whose id is not known yet.
    engine::Shared<engine::Sprite> _defaultSprite;

    const std::string& Id() const { return item.Id; }
    const std::string& ItemType() const { return item.ItemType; }
    double Quantity() const { return item.Quantity; }
    engine::Ref<engine::Image> Icon() const { return _icon; }
    engine::Ref<engine::Label> TxtName() const { return _txtName; }
    engine::Ref<engine::Label> TxtQuantity() const { return _txtQuantity; }

    virtual void Setup(const ItemInfo& info);
    virtual void Setup(engine::Shared<engine::Sprite> sprite, const std::string& name, int quantity);
    void SetupQuantity();

private:
    void ShowIcon();
    void ShowRankedIcon();
    void ShowQuantity(bool shown, bool wrapped);

    ItemInfo item;
};

// A list of rewards, built anew by each Setup.
class UIItemList : public engine::Component {
public:
    engine::Ref<engine::Object> _container;
    // Its root carries a UIItem.
    engine::Prefab _itemPrefab;
    // Optional: held still while the list is rebuilt.
    engine::Ref<engine::Component> _layoutGroup;

    const engine::List<engine::Ref<UIItem>>& Items() const { return _items; }
    void Setup(const engine::List<ItemInfo>& records, bool needNativeSize = false);
    void Setup(const engine::List<engine::Shared<engine::Sprite>>& sprites, bool needNativeSize = false);
    void ClearItems();

private:
    template <class Fill>
    void Rebuild(int count, bool needNativeSize, Fill fill);

    engine::List<engine::Ref<UIItem>> _items;
};

}  // namespace Brenlo::UI
