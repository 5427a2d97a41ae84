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

void MergeUI::OnDisable() {
    if (equipmentUI) equipmentUI->OnPopupHidden(*this);
}

void MergeUI::OnBackMergeButtonClicked() {
    Owner().SetActive(false);
}

void MergeUI::InitializeSlots() {
    mergeItems = {};
    Refresh();
}

void MergeUI::OnSelectItem(Item equipment) {
    const auto freePlace = std::find(mergeItems.begin() + kFirstInput, mergeItems.end(), nullptr);
    if (freePlace == mergeItems.end() || !IsOffered(equipment)) return;
    *freePlace = std::move(equipment);
    Refresh();
}

void MergeUI::OnRemoveFromSlot(Item equipment) {
    if (!equipment) return;
    LOG_ERROR("OnRemoveFromSlot {}", equipment->Id);
    if (equipment == mergeItems[kFirstInput]) mergeItems = {};
    std::replace(mergeItems.begin() + kFirstInput, mergeItems.end(), equipment, Item{});
    Refresh();
}

void MergeUI::MergeItems() {
    if (!HasThreeMatchingInputs()) return;
    LOG_ERROR("MergeItems");
    DataManager& data = *DataManager::Instance();
    data.BagEquipmentData().Add(mergeItems[kResult]);
    for (int i = kFirstInput; i < kPlaces; ++i) data.BagEquipmentData().Remove(mergeItems[i]);
    mergeCompletePopup->Setup(mergeItems[kResult]);
    data.SaveData();
    InitializeSlots();
}

void MergeUI::Refresh() {
    const bool hasFirstInput = static_cast<bool>(mergeItems[kFirstInput]);
    for (int i = 0; i < kPlaces; ++i) slotsBG[i]->SetActive(i <= kFirstInput || hasFirstInput);
    for (int i = kFirstInput; i < kPlaces; ++i) {
        slots[i]->SetItem(mergeItems[i], true, [this](Item item, bool) { OnRemoveFromSlot(item); });
    }
    mergeItems[kResult] = hasFirstInput ? GetNewItemData() : nullptr;
    UpdateInfo();
    PopulateEquipmentList();
    mergeButton->Owner().SetActive(HasThreeMatchingInputs());
}

void MergeUI::UpdateInfo() {
    const Item& result = mergeItems[kResult];
    hpText->SetText(ToText(result ? result->HP : 0));
    damageText->SetText(ToText(result ? result->Damage : 0));
    slots[kResult]->SetItem(result, false);
}

void MergeUI::PopulateEquipmentList() {
    availableItemsContent->DestroyChildren();
    for (const Item& item : DataManager::SortBagEquipmentData(DataManager::Instance()->BagEquipmentData())) {
        if (!IsOffered(item)) continue;
        Instantiate<ItemEquipmentUI>(itemEquipmentPrefab, {.parent = availableItemsContent})
            .SetItem(item, false, [this](Item chosen, bool) { OnSelectItem(chosen); });
    }
}

// Once there is a first input, only its likes are offered.
bool MergeUI::IsOffered(const Item& item) const {
    const auto row = DataManager::Instance()->GetEquipmentInfo(item->Id);
    if (!row || row->Rarity == kLastTier || std::ranges::count(mergeItems, item) > 0) return false;
    return !mergeItems[kFirstInput] || IsMatchingTypeAndRarity(item, mergeItems[kFirstInput]);
}

bool MergeUI::HasThreeMatchingInputs() const {
    return std::all_of(mergeItems.begin() + kFirstInput, mergeItems.end(),
                       [this](const Item& item) { return IsMatchingTypeAndRarity(item, mergeItems[kFirstInput]); });
}

MergeUI::Item MergeUI::GetNewItemData() const {
    Item best = mergeItems[kFirstInput];
    for (int i = kFirstInput + 1; i < kPlaces; ++i) {
        if (mergeItems[i] && mergeItems[i]->Level > best->Level) best = mergeItems[i];
    }
    const TypeRarity tier = GetNextRarity(best->Rarity);
    const auto bonus = DataManager::Instance()->GetRankUpBonusInfoData(tier);
    return Share(EquipmentItemData{.Id = GetNewItemId(*best),
                                   .Level = best->Level,
                                   .HP = best->HP + bonus->HPRankUp,
                                   .Damage = best->Damage + bonus->DamageRankUp,
                                   .Rarity = tier});
}

std::string MergeUI::GetNewItemId(const EquipmentItemData& item) {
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
    return item && reference && item->Id == reference->Id;
}
