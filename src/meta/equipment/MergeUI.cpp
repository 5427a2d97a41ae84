/*
 * Lets the player place copies of an item in the input slots and merges them into one of the next
 * tier. Place 0 of mergeItems holds the previewed result and the places after it hold the inputs.
 * Each change of an input ends in OnInputsChanged, which recomputes the result and redraws the
 * stats, the list and the merge button. The bag changes only in MergeItems, so closing the popup
 * before that costs nothing.
 */
#include "meta/equipment/MergeUI.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/equipment/EquipmentUI.h"
#include "meta/equipment/ItemDetailsPopup.h"
#include "meta/equipment/ItemEquipmentUI.h"

using namespace engine;
using TemplateSystems::DataManager;
using TemplateSystems::TypeRarity;

namespace {

constexpr int kResult = 0;
constexpr int kFirstInput = 1;
constexpr TypeRarity kLastTier = TypeRarity::Immortal2;

}  // namespace

void MergeUI::OnEnable() {
    InitializeSlots();
    OnInputsChanged();
}

void MergeUI::OnDisable() {
    if (equipmentUI) equipmentUI->OnPopupHidden(*this);
}

void MergeUI::OnBackMergeButtonClicked() {
    Owner().SetActive(false);
}

void MergeUI::InitializeSlots() {
    mergeItems = {};
    for (int i = 0; i < kPlaces; ++i) {
        // With nothing chosen, only the frames of the result and the first input show.
        // OnSelectItem reveals the rest.
        slotsBG[i]->SetActive(i <= kFirstInput);
        ClearSlot(*slots[i]);
    }
}

void MergeUI::OnSelectItem(Item equipment) {
    // Searching for null finds the first free input, and kPlaces means that all are taken.
    const int place = PlaceOf(nullptr);
    if (place == kPlaces || !IsOffered(equipment) || !SuitsFirstInput(equipment)) return;
    for (const Ref<Object>& frame : slotsBG) frame->SetActive(true);
    AssignToSlot(place, std::move(equipment));
}

void MergeUI::AssignToSlot(int place, Item equipment) {
    mergeItems[place] = equipment;
    // A click on a placed tile takes the item out again.
    slots[place]->SetItem(equipment, true, [this](Item item, bool) { OnRemoveFromSlot(item); });
    OnInputsChanged();
    if (!mergeItems[kResult]) LOG_ERROR("newItem null");
}

void MergeUI::OnRemoveFromSlot(Item equipment) {
    if (!equipment) return;
    LOG_ERROR("OnRemoveFromSlot {}", equipment->Id);
    const int place = PlaceOf(equipment);
    // The other inputs were matched against the first, so removing it empties them all. Removing a
    // later one frees just its own place.
    if (place == kFirstInput) {
        InitializeSlots();
    } else if (place != kPlaces) {
        mergeItems[place] = nullptr;
        ClearSlot(*slots[place]);
    }
    OnInputsChanged();
}

void MergeUI::MergeItems() {
    // The button is hidden without a full set, but the check is repeated here because the lines
    // below take items out of the bag.
    if (!HasThreeMatchingInputs()) return;
    LOG_ERROR("MergeItems");
    DataManager& data = *DataManager::Instance();
    data.BagEquipmentData().Add(mergeItems[kResult]);
    for (int i = kFirstInput; i < kPlaces; ++i) data.BagEquipmentData().Remove(mergeItems[i]);
    // Has to run before InitializeSlots, which sets the result to null.
    mergeCompletePopup->Setup(mergeItems[kResult]);
    InitializeSlots();
    data.SaveData();
    // Rebuilds the list from the changed bag, so the used items vanish and the new one can be
    // offered.
    OnInputsChanged();
}

void MergeUI::OnInputsChanged() {
    // The result is previewed from the first input on, before the set is complete.
    mergeItems[kResult] = mergeItems[kFirstInput] ? GetNewItemData() : nullptr;
    UpdateInfo();
    PopulateEquipmentList();
    // Works on the tiles that PopulateEquipmentList has just made, so it must follow it.
    SortList();
    UpdateMergeButtonState();
}

void MergeUI::UpdateInfo() {
    const Item& result = mergeItems[kResult];
    hpText->SetText(ToText(result ? result->HP : 0));
    damageText->SetText(ToText(result ? result->Damage : 0));
    // Without a result, SetItem gets null and hides the result tile.
    slots[kResult]->SetItem(result, false);
}

void MergeUI::PopulateEquipmentList() {
    availableItemsContent->DestroyChildren();
    equipmentItems.clear();
    for (const Item& item : DataManager::SortBagEquipmentData(DataManager::Instance()->BagEquipmentData())) {
        if (!IsOffered(item)) continue;
        auto& tile = Instantiate<ItemEquipmentUI>(itemEquipmentPrefab, {.parent = availableItemsContent});
        tile.SetItem(item, false, [this](Item chosen, bool) { OnSelectItem(chosen); });
        equipmentItems.Add(tile);
    }
}

void MergeUI::SortList() {
    for (const Ref<ItemEquipmentUI>& tile : equipmentItems) {
        // Tiles that do not match the first input are hidden, not destroyed. With no first input,
        // all are shown.
        tile->Owner().SetActive(SuitsFirstInput(tile->ItemEquipmentData()));
    }
}

void MergeUI::UpdateMergeButtonState() {
    mergeButton->Owner().SetActive(HasThreeMatchingInputs());
}

int MergeUI::PlaceOf(const Item& item) const {
    // The search starts at the first input, so the result is never found, but the index still
    // counts from the start of the array. An item that is not there gives kPlaces.
    return static_cast<int>(std::find(mergeItems.begin() + kFirstInput, mergeItems.end(), item) - mergeItems.begin());
}

bool MergeUI::IsOffered(const Item& item) const {
    const auto row = DataManager::Instance()->GetEquipmentInfo(item->Id);
    // An item already placed is not offered again, so one item cannot fill two inputs. The last
    // tier is left out because nothing comes after it.
    return row && row->Rarity != kLastTier && PlaceOf(item) == kPlaces;
}

bool MergeUI::SuitsFirstInput(const Item& item) const {
    return !mergeItems[kFirstInput] || IsMatchingTypeAndRarity(item, mergeItems[kFirstInput]);
}

bool MergeUI::HasThreeMatchingInputs() const {
    // The first input is compared with itself as well. An empty place never matches, so one gap is
    // enough to fail.
    return std::all_of(mergeItems.begin() + kFirstInput, mergeItems.end(),
                       [this](const Item& item) { return IsMatchingTypeAndRarity(item, mergeItems[kFirstInput]); });
}

MergeUI::Item MergeUI::GetNewItemData() const {
    Item best;
    for (int i = kFirstInput; i < kPlaces; ++i) {
        // Only a higher level replaces the best so far, so on a tie the earlier input wins. Levels
        // 3, 5 and 5 give the second input.
        if (mergeItems[i] && (!best || mergeItems[i]->Level > best->Level)) best = mergeItems[i];
    }
    if (!best) {
        LOG_WARNING("No valid items found to determine highest level.");
        return nullptr;
    }
    const TypeRarity tier = GetNextRarity(best->Rarity);
    const auto bonus = DataManager::Instance()->GetRankUpBonusInfoData(tier);
    // The new item keeps the level, HP and damage of the best input and adds the bonus of the new
    // tier. The levels of the other inputs are not added.
    return Share(EquipmentItemData{.Id = GetNewItemId(*best),
                                   .Level = best->Level,
                                   .HP = best->HP + bonus->HPRankUp,
                                   .Damage = best->Damage + bonus->DamageRankUp,
                                   .Rarity = tier});
}

std::string MergeUI::GetNewItemId(const EquipmentItemData& item) {
    // Replaces the third and fourth characters of the id with the next tier code, padded to two
    // digits. With a TierCode of 4, "ab04cd" becomes "ab05cd". The id must have at least four
    // characters, as substr throws when it starts past the end.
    return fmt::format("{}{:02}{}", item.Id.substr(0, 2), item.TierCode() + 1, item.Id.substr(4));
}

TypeRarity MergeUI::GetNextRarity(TypeRarity rarity) {
    return rarity == kLastTier ? rarity : static_cast<TypeRarity>(static_cast<int>(rarity) + 1);
}

bool MergeUI::IsSlotEmpty(const ItemEquipmentUI& slotUI) {
    return slotUI.IsSlotEmpty();
}

void MergeUI::ClearSlot(ItemEquipmentUI& slotUI) {
    slotUI.Clear();
}

bool MergeUI::IsMatchingTypeAndRarity(const Item& item, const Item& reference) {
    // Compares ids only. MergeItems counts on this, since the new id is built from one input and
    // has to suit them all.
    return item && reference && item->Id == reference->Id;
}
