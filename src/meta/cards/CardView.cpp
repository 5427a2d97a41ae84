/*
 * Writes the count of copies and fills a bar with their share of the number needed.
 */
#include "meta/cards/CardView.h"

#include "data/DataManager.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

void CardView::ShowProgress(int level, int quantity) {
    const int required = TemplateSystems::DataManager::Instance()->GetUpgradeCardHeroCount(level);
    progressText->SetText(fmt::format("{}/{}", quantity, required));
    upgradeProgressSlider->SetValue(static_cast<float>(quantity) / static_cast<float>(required));
    ChangeProgressSliderColor(upgradeProgressSlider->Value());
}

void CardView::ChangeProgressSliderColor(float value) {
    upgradeProgressSliderFill->Owner().SetActive(value > 0);
    // With 5 of 10 copies the value is 0.5 and the bar is still short; at 10 of 10 it reaches 1
    // and changes colour.
    upgradeProgressSliderFill->color = value >= 1 ? enoughCardColor : notEnoughCardColor;
}
