#pragma once

#include "data/tables/GameConfig.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Slider;
}  // namespace engine

// The clicker's combo bar. It fills from one tier to the next as the streak grows, and shows the tier's multiplier.
class UIComboSlider : public engine::Component {
public:
    // When unset, these two are looked for among its children.
    engine::Ref<engine::Slider> comboSlider;
    engine::Ref<engine::Label> txtCombo;
    // Optional. It shows the same value.
    engine::Ref<engine::Slider> comboSlider_2;
    // These take the tier's colour.
    engine::List<engine::Ref<engine::Image>> images;

    // In rising order.
    void SetComboDatas(engine::List<ComboData> tiers);
    // The streak stops at what the last tier asks for.
    void UpdateCombo(float streak);
    void UpdateComboLevel();
    void UpdateComboSlider();
    void UpdateComboColors(int level);
    void ResetCombo();

    float GetCurrentMultiplier() const { return currentMultiplier; }
    float GetCurrentStreak() const { return currentStreak; }

private:
    void Wake() override;
    float ShareOfNextTier() const;
    void Show(float share);

    engine::List<ComboData> comboDatas;
    float currentStreak = 0;
    float currentMultiplier = 1;
    int currentComboLevel = 0;
};
