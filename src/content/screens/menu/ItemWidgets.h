#pragma once

#include <string>

#include "content/kit/Kit.h"
#include "engine/scene/Prefab.h"

class EquipmentUI;
class InfoItemEquipmentPopup;
class ItemEquipmentUI;
class MergeUI;

// The tiles, lists and popups that show equipment.
namespace content {

// A hollow with a faint picture of what belongs in it, and the tile that fills it.
struct ItemSlot {
    engine::Image& frame;
    ItemEquipmentUI& tile;
};
ItemSlot AddItemSlot(Parent parent, const std::string& name, const Place& place, const std::string& emptyIcon);

// A scrolling grid, and the tile to fill it with. The tiles are named `tileName` + "(Clone)".
struct ItemGrid {
    engine::Object& content;
    engine::Prefab tile;
};
ItemGrid AddItemGrid(Parent parent, const std::string& tileName, const Place& place);

InfoItemEquipmentPopup& AddItemPopup(Parent menu);
MergeUI& AddMergeScreen(Parent menu, EquipmentUI& page);

}  // namespace content
