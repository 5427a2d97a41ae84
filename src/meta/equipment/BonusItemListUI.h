#pragma once

#include <string>

#include "data/EquipmentEnums.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

struct EquipmentInfData;

// One bonus of an equipment family, and the tier that unlocks it.
struct BonusItemData {
    TemplateSystems::BonusItemType Type = TemplateSystems::BonusItemType::Active;
    std::string TextInfo;
    TemplateSystems::TypeRarity Rarity = TemplateSystems::TypeRarity::Common;
};

// One line of the list of bonuses.
class BonusItemUI : public engine::Component {
public:
    engine::Ref<engine::Label> infoText;
    engine::Ref<engine::Image> iconActive;
    engine::Ref<engine::Image> iconLock;

    void Setup(const BonusItemData& bonusItem);
};

// Lists the bonuses of an item's family: those its tier has reached, then those still locked.
class BonusItemListUI : public engine::Component {
public:
    engine::Ref<engine::Object> listViewContent;
    engine::Prefab bonusItemPrefab;
    engine::Shared<EquipmentInfData> selectedEquipment;

    void Show(engine::Shared<EquipmentInfData> equipment);
    void UpdateBonusListView();
    static engine::List<BonusItemData> GetBonusItems(const EquipmentInfData& row, TemplateSystems::BonusItemType type);
    static BonusItemData CreateBonusItem(const EquipmentInfData& row, TemplateSystems::TypeBonus bonus,
                                         TemplateSystems::BonusItemType type);
};
