#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

// The card that buys the next wall level with coins. It hides itself at the last level.
class UpgradeWallCardUI : public engine::Component {
public:
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> hpText;
    engine::Ref<engine::Label> hpIncreaseText;
    engine::Ref<engine::Label> priceText;
    // Shown when the level can be bought, and when it cannot.
    engine::Ref<engine::Image> bgActiveImage;
    engine::Ref<engine::Image> bgUnactiveImage;
    engine::Ref<engine::Button> upgradeButton;
    // Optional.
    engine::Ref<engine::ParticleSystem> upgradeEffect;

    void Setup(engine::Callback onUpgraded);
    void OnUpgradeWall();
    void AnimationClick();

private:
    engine::Callback onWallUpgraded;
};
