#pragma once

#include "base/buildings/BuildingType.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
}

class SlotBuildingBehaviour;
class UIBuildingItem;
struct BuildingData;

// The build panel: a card for each building that could go on the rider's slot, or the upgrade of the one that is there.
// A card's object is named "Building" and the building's id.
class UICraftBuildingPanel : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> contentContainer;
    // Carries a `UIBuildingItem`.
    engine::Prefab itemPrefab;
    engine::Ref<engine::Object> tabsparent;
    // The tabs have appeared, with the towers listed or on any list.
    engine::Event<> OnShowedEvent;
    engine::Event<> OnShowedResourceEvent;
    // For the tabs, to mark the one that is listed.
    engine::Event<BuildingType> OnTypeListed;

    const engine::List<engine::Ref<UIBuildingItem>>& SpawnedItems() const { return spawnedItems; }

    // For an empty slot. Towers, houses and barracks may go on each other's slots.
    void Show(BuildingType type);
    void Show(engine::Shared<BuildingData> config, int level);

    void DisplayBuildingsByType(BuildingType type);
    void DisplayUpgradeBuilding(engine::Shared<BuildingData> config, int currentLevel);
    void ClearSpawnedItems();
    void AnimationPopup();

    void OnTabTowerClick() { SwitchTab(BuildingType::Tower); }
    void OnTabResourceClick() { SwitchTab(BuildingType::Resource); }
    void OnTabBarrackClick() { SwitchTab(BuildingType::Troop); }
    void OnCloseClick();

private:
    void Open();
    void SwitchTab(BuildingType type);
    UIBuildingItem& AddCard(const BuildingData& config);
    void BuildOnClick(UIBuildingItem& card, engine::Shared<BuildingData> config);
    void SetTouchable(bool touchable);

    // The one it was opened for. A thumb still on the joystick can take the rider on to another.
    engine::Ref<SlotBuildingBehaviour> slot;
    engine::List<engine::Ref<UIBuildingItem>> spawnedItems;
    engine::Tween transition;
};
