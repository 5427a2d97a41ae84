/*
 * Turns a streak of taps into a tier, its multiplier and a share of the way to the next tier.
 * UpdateCombo caps the streak and settles the tier before it draws, because the text shows the
 * multiplier found in that step. It recolours only when the tier changes, so SetComboDatas and
 * ResetCombo paint the first tier themselves.
 */
#include "run/timed/UIComboSlider.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

using namespace engine;

void UIComboSlider::Wake() {
    if (!comboSlider) comboSlider = Owner().GetInChildren<Slider>();
    if (!txtCombo) txtCombo = Owner().GetInChildren<Label>();
}

void UIComboSlider::SetComboDatas(List<ComboData> tiers) {
    comboDatas = std::move(tiers);
    UpdateComboColors(0);
}

void UIComboSlider::UpdateCombo(float streak) {
    if (!comboSlider || !txtCombo || comboDatas.empty()) return;
    currentStreak = std::min(streak, static_cast<float>(comboDatas.back().clicksRequired));

    const int levelBefore = currentComboLevel;
    UpdateComboLevel();
    UpdateComboSlider();
    if (currentComboLevel != levelBefore) UpdateComboColors(currentComboLevel);
}

// Keeps the last tier whose clicks are reached, which relies on the rising order. With tiers at 0,
// 10 and 30 clicks, a streak of 12 gives level 1. A streak below the first tier also has level 0,
// but with a multiplier of 1 instead of that tier's own.
void UIComboSlider::UpdateComboLevel() {
    currentComboLevel = 0;
    currentMultiplier = 1;
    for (int level = 0; level < comboDatas.Count(); ++level) {
        if (currentStreak < static_cast<float>(comboDatas[level].clicksRequired)) continue;
        currentComboLevel = level;
        currentMultiplier = comboDatas[level].multiplier;
    }
}

void UIComboSlider::UpdateComboSlider() {
    Show(ShareOfNextTier());
}

// With tiers at 0, 10 and 30 clicks, a streak of 20 lies halfway between the last two and gives
// 0.5. Reaching a tier exactly starts again from 0, except at the last, where the bar stays full.
float UIComboSlider::ShareOfNextTier() const {
    float reached = 0;
    for (const ComboData& tier : comboDatas) {
        const auto required = static_cast<float>(tier.clicksRequired);
        if (currentStreak < required) return InverseLerp(reached, required, currentStreak);
        reached = required;
    }
    return 1;
}

void UIComboSlider::Show(float share) {
    if (txtCombo) txtCombo->SetText("x" + ToText(currentMultiplier));
    for (const Ref<Slider>& slider : {comboSlider, comboSlider_2}) {
        if (slider) slider->SetValue(share);
    }
}

void UIComboSlider::UpdateComboColors(int level) {
    if (images.empty() || comboDatas.empty()) return;
    const Color color = comboDatas.HasIndex(level) ? comboDatas[level].Color : Colors::White;
    for (const Ref<Image>& image : images) image->color = color;
    if (comboSlider && comboSlider->fill) comboSlider->fill->color = color;
}

void UIComboSlider::ResetCombo() {
    currentComboLevel = 0;
    currentStreak = 0;
    currentMultiplier = 1;
    Show(0);
    UpdateComboColors(0);
}
