#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

// What card tiles and upgrade popups share: a level, and a bar of the copies collected for the next upgrade.
class CardView : public engine::Component {
public:
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> progressText;
    engine::Ref<engine::Slider> upgradeProgressSlider;
    engine::Ref<engine::Image> upgradeProgressSliderFill;
    engine::Color enoughCardColor = engine::Colors::Green;
    engine::Color notEnoughCardColor = engine::Colors::Blue;

    void ChangeProgressSliderColor(float value);

protected:
    void ShowProgress(int level, int quantity);
};
