#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

// The offer of one talent's next level.
class TalentCardUI : public engine::Component {
public:
    using UpgradeHandler = std::function<void(const std::string& talentType)>;

    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> bonusText;
    engine::Ref<engine::Label> priceText;
    // The first shows while the price can be paid, the second while it cannot.
    engine::Ref<engine::Image> bgActiveImage;
    engine::Ref<engine::Image> bgUnactiveImage;
    // Hidden at the last level, where `masteredMark` shows instead.
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Object> masteredMark;

    // `type` is "Attack", "HP" or "Defense".
    void Setup(const std::string& type, int currentLevel, UpgradeHandler onUpgrade);
    void AnimationClick();
};
