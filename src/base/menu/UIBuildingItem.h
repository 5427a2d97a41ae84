#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
struct Sprite;
}  // namespace engine

struct BuildingData;
struct BuildingLevelData;

// One card of the build panel: a building to put up, or what its next level brings.
class UIBuildingItem : public engine::Component {
public:
    using Level = engine::Shared<BuildingLevelData>;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> levelText;
    // The object of a figure that the building does not have is hidden.
    engine::Ref<engine::Label> healthText;
    engine::Ref<engine::Label> damageText;
    engine::Ref<engine::Label> rangeText;
    engine::Ref<engine::Label> attackSpeedText;
    engine::Ref<engine::Label> upgradeCostText;
    engine::Ref<engine::Label> description;

    // One of these three is shown. The button belongs in the first.
    engine::Ref<engine::Object> activeObjects;
    engine::Ref<engine::Object> disbleObjects;
    engine::Ref<engine::Object> maxLevelObjects;
    // Why an upgrade is locked, and why a building is. Only the one that applies is shown.
    engine::Ref<engine::Label> unlockConditionText;
    engine::Ref<engine::Label> txtUnlockByChapter;

    engine::Ref<engine::Button> buildButton;
    engine::Ref<engine::Image> buildButtonImage;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> buttonText;
    engine::Shared<engine::Sprite> buttonNormalSprite;
    engine::Shared<engine::Sprite> buttonDisabledSprite;
    engine::Color textNormalColor = engine::Colors::White;
    engine::Color textDisabledColor = engine::Colors::Red;

    engine::Event<> OnBuildClickEvent;

    // With a null level these leave the card as it is.
    void SetupInfo(const BuildingData& config, const Level& data, int currentLevel);
    void SetupUpgradeInfo(const Level& levelPrevious, const Level& levelNext, int currentLevel);
    // For a building that can grow no further.
    void SetupMaxLevelInfo(const Level& data, int currentLevel);

    // Locks the card until the safe zone has reached that level.
    void ToggleByCondition(int levelUnlockCondition);
    void UpdateButtonVisuals(bool canAfford);
    void OnBuildClick() { OnBuildClickEvent.Raise(); }

private:
    // The two are the same record where nothing is to be compared.
    void ShowBuilding(const BuildingLevelData& previous, const BuildingLevelData& next, std::string level);
    void ShowOffer(const BuildingLevelData& data, std::string action);
    void ShowAvailable(bool available);
};
