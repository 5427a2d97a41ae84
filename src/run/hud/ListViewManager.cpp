/*
 * Fills a parent object with one icon per entry and rebuilds them all on each update, so
 * references to earlier items do not outlast UpdateList.
 */
#include "run/hud/ListViewManager.h"

#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIStarCtr.h"

using namespace engine;

void ListViewItem::Init(const ItemIconUI& item, int stars) {
    id = item.Id;
    countStar = stars;
    // An entry without an icon id of its own uses its item id to find the picture.
    UISystems::UIManager::LoadIcon(item.IdIcon.empty() ? item.Id : item.IdIcon, iconImage);
    Owner().SetActive(true);
    if (uIStarCtr) uIStarCtr->DisplayStars(stars, false);
}

void ListViewManager::UpdateList(const List<ItemIconUI>& entries) {
    for (const Ref<ListViewItem>& item : items) item->Owner().Destroy();
    items.clear();
    for (const ItemIconUI& entry : entries) AddItem(entry);
}

void ListViewManager::AddItem(const ItemIconUI& entry) {
    ListViewItem& item = Instantiate<ListViewItem>(itemPrefab, {.parent = content});
    // The entry's count is what the stars show.
    item.Init(entry, entry.Count);
    items.Add(item);
}
