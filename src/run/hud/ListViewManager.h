#pragma once

#include <string>

#include "data/ItemIconUI.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Image;
}

class UIStarCtr;

// One icon of a list, with its level in stars.
class ListViewItem : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    // Optional.
    engine::Ref<UIStarCtr> uIStarCtr;

    void Init(const ItemIconUI& item, int stars);
    const std::string& Id() const { return id; }
    int CountStar() const { return countStar; }

private:
    std::string id;
    int countStar = 0;
};

// A list of icons, such as the run's skills.
class ListViewManager : public engine::Component {
public:
    // Carries a ListViewItem.
    engine::Prefab itemPrefab;
    engine::Ref<engine::Object> content;

    void UpdateList(const engine::List<ItemIconUI>& entries);
    void AddItem(const ItemIconUI& entry);
    const engine::List<engine::Ref<ListViewItem>>& Items() const { return items; }

private:
    engine::List<engine::Ref<ListViewItem>> items;
};
