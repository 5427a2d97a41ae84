#pragma once

#include <array>
#include <string>

#include "data/EquipmentEnums.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

struct EquipmentItemData;
class EquipmentUI;
class ItemEquipmentUI;
class MergeCompletePopup;

// The screen that turns three equal items into one of the next tier. The bag is not touched before the merge itself.
class MergeUI : public engine::Component {
public:
    using Item = engine::Shared<EquipmentItemData>;

    // Place 0 previews the result, and 1 to 3 hold the inputs.
    static constexpr int kPlaces = 4;

    std::array<engine::Ref<ItemEquipmentUI>, kPlaces> slots;
    std::array<engine::Ref<engine::Object>, kPlaces> slotsBG;
    engine::Ref<engine::Label> hpText;
    engine::Ref<engine::Label> damageText;
    engine::Ref<engine::Object> availableItemsContent;
    engine::Prefab itemEquipmentPrefab;
    engine::Ref<engine::Button> mergeButton;
    engine::Ref<EquipmentUI> equipmentUI;
    engine::Ref<MergeCompletePopup> mergeCompletePopup;

    void OnSelectItem(Item equipment);
    // Taking back the first input takes back all three.
    void OnRemoveFromSlot(Item equipment);
    void OnMergeButtonClicked() { MergeItems(); }
    void OnBackMergeButtonClicked();
    // Does nothing without three matching inputs.
    void MergeItems();

    static bool IsSlotEmpty(const ItemEquipmentUI& slotUI);
    static void ClearSlot(ItemEquipmentUI& slotUI);
    static bool IsMatchingTypeAndRarity(const Item& item, const Item& reference);
    static std::string GetNewItemId(const EquipmentItemData& item);
    static TemplateSystems::TypeRarity GetNextRarity(TemplateSystems::TypeRarity rarity);

private:
    void OnEnable() override;
    void OnDisable() override;

    void InitializeSlots();
    void AssignToSlot(int place, Item equipment);
    // Brings the preview, the list and the merge button in step with the inputs.
    void OnInputsChanged();
    void UpdateInfo();
    void PopulateEquipmentList();
    // Once there is a first input, hides every tile but its likes.
    void SortList();
    void UpdateMergeButtonState();

    // The first input place that holds this very item (or, for null, nothing); kPlaces when there is none.
    int PlaceOf(const Item& item) const;
    bool IsOffered(const Item& item) const;
    bool SuitsFirstInput(const Item& item) const;
    bool HasThreeMatchingInputs() const;
    // It keeps the level of the best input; the others' levels are lost.
    Item GetNewItemData() const;

    std::array<Item, kPlaces> mergeItems;
    engine::List<engine::Ref<ItemEquipmentUI>> equipmentItems;
};
