/*
 * Turns the catalogue rows of an equipment family into lines of text and draws one prefab for
 * each. Show stores the item's row and rebuilds the list. DataManager splits the family into
 * active and locked rows, each row yields its bonuses, and BonusItemUI paints the result.
 */
#include "meta/equipment/BonusItemListUI.h"

#include "data/DataManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;
using namespace TemplateSystems;

void BonusItemUI::Setup(const BonusItemData& bonusItem) {
    const bool isActive = bonusItem.Type == BonusItemType::Active;
    Owner().SetActive(true);
    infoText->SetText(bonusItem.TextInfo);
    infoText->color = isActive ? Colors::White : Colors::Grey;
    iconActive->Owner().SetActive(isActive);
    iconLock->Owner().SetActive(!isActive);
    (isActive ? iconActive : iconLock)->color = DataManager::Instance()->GetColor(bonusItem.Rarity);
}

void BonusItemListUI::Show(Shared<EquipmentInfData> equipment) {
    selectedEquipment = std::move(equipment);
    UpdateBonusListView();
}

void BonusItemListUI::UpdateBonusListView() {
    // The old lines go first, otherwise each call to Show would add to them.
    listViewContent->DestroyChildren();
    const auto [active, locked] = DataManager::Instance()->GetActiveAndLockedEquipmentInfData(*selectedEquipment);
    List<BonusItemData> lines;
    for (const auto& row : active) lines.AddAll(GetBonusItems(*row, BonusItemType::Active));
    for (const auto& row : locked) lines.AddAll(GetBonusItems(*row, BonusItemType::Lock));
    for (const BonusItemData& line : lines) {
        Instantiate<BonusItemUI>(bonusItemPrefab, {.parent = listViewContent}).Setup(line);
    }
}

List<BonusItemData> BonusItemListUI::GetBonusItems(const EquipmentInfData& row, BonusItemType type) {
    List<BonusItemData> lines;
    for (const TypeBonus bonus : EnumValues<TypeBonus>()) {
        // A bonus of zero gets no line, so a row with two bonuses set gives two lines and a row
        // with none gives none.
        if (row.Bonus(bonus) != 0) lines.Add(CreateBonusItem(row, bonus, type));
    }
    return lines;
}

BonusItemData BonusItemListUI::CreateBonusItem(const EquipmentInfData& row, TypeBonus bonus, BonusItemType type) {
    const std::string pattern = DataManager::GetInfoBonusEqupment(bonus);
    // The pattern is only known at run time, hence fmt::runtime.
    return {
        .Type = type, .TextInfo = fmt::format(fmt::runtime(pattern), ToText(row.Bonus(bonus))), .Rarity = row.Rarity};
}
