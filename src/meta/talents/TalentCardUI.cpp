/*
 * Shows one talent's next level on a card and passes a click to the handler it was given. Setup
 * derives all it shows from the current level: at level 3 the card reads Lv.3 and carries the
 * bonus and price of level 4. It stores no level, so whoever changes one must call Setup again.
 */
#include "meta/talents/TalentCardUI.h"

#include "data/DataManager.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"

using namespace engine;
using TemplateSystems::DataManager;

void TalentCardUI::Setup(const std::string& type, int currentLevel, UpgradeHandler onUpgrade) {
    const DataManager& data = *DataManager::Instance();
    nameText->SetText(type);
    levelText->SetText(fmt::format("Lv.{}", currentLevel));
    bonusText->SetText(fmt::format("+{}", data.GetTalentBonus(currentLevel + 1, type)));

    const int price = data.GetTalentPrice(currentLevel + 1);
    const bool isMastered = price == DataManager::kNoPrice;
    priceText->SetText(isMastered ? "" : ToText(price));
    upgradeButton->Owner().SetActive(!isMastered);
    if (masteredMark) masteredMark->SetActive(isMastered);

    const bool affordable = DataManager::CanAfford(price);
    bgActiveImage->Owner().SetActive(affordable);
    bgUnactiveImage->Owner().SetActive(!affordable);
    upgradeButton->SetInteractable(affordable);
    // The handler keeps its own copies of `type` and `onUpgrade`, as the arguments are gone by the
    // time of a click.
    upgradeButton->onClick.Set(this, [this, type, onUpgrade] {
        AnimationClick();
        onUpgrade(type);
    });
}

void TalentCardUI::AnimationClick() {
    // A punch that began in the middle of another would leave the card swollen.
    Tweens::Complete(Owner());
    Tweens::PunchScale(Owner(), Vec3(0.1f), 0.2f, 1, 0.5f).SetEase(Ease::OutQuad);
    Audio_Manager::instance()->play("sfx_ui_upgrade");
}
