#pragma once

#include <array>

#include "engine/core/List.h"
#include "engine/scene/Prefab.h"
#include "meta/equipment/HeroPage.h"

namespace engine {
class Image;
}

struct EquipmentItemData;
class InfoItemEquipmentPopup;
class ItemEquipmentUI;

// A bare slot, with no tile of its own: a picture and a level.
struct SlotUI {
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Label> levelText;
};

// The equipment page: what a hero wears, the stats that gives, and the bag.
class EquipmentUI : public HeroPage {
public:
    using Item = engine::Shared<EquipmentItemData>;
    using Slots = std::array<engine::Ref<ItemEquipmentUI>, 3>;

    Slots leftSlots;   // weapon, ring, necklace
    Slots rightSlots;  // hat, shirt, gloves
    engine::Ref<engine::Label> hpText;
    engine::Ref<engine::Label> attackText;
    engine::Ref<engine::Object> equipmentListContent;
    engine::Prefab itemEquipmentPrefab;
    engine::Ref<InfoItemEquipmentPopup> infoItemEquipmentPopup;
    engine::Ref<engine::Object> mergePopup;

    void UpdateUI() override;
    void UpdateHeroDisplay();
    void PopulateEquipmentList();
    static void ClearSlots(const engine::List<SlotUI>& slots);

    void OnItemClicked(Item equipment, bool isEquipped);
    void OpenPoupMerge();
    // Catches up with what was changed in a popup that has been switched off.
    void OnPopupHidden(const engine::Component& popup);

    // Whatever the slot held goes back into the bag.
    void EquipItem(Item equipment);
    void UnequipItem(Item equipment);
};
