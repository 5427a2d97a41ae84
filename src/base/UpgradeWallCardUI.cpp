/*
 * Shows the wall's level, its health and the price of the next level, and sells that level for
 * coins. Setup reads everything afresh, so it serves both the first showing and the redraw after a
 * purchase. A purchase changes and saves the coins and the level before it redraws the card and
 * tells the owner, so both see the new values.
 */
#include "base/UpgradeWallCardUI.h"

#include "data/DataManager.h"
#include "data/PlayerPrefsManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Audio_Manager.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.2f;
constexpr float kPunchElasticity = 0.5f;

}  // namespace

void UpgradeWallCardUI::Setup(Callback onUpgraded) {
    onWallUpgraded = std::move(onUpgraded);
    const DataManager& data = *DataManager::Instance();
    const int level = *DataManager::WALL_LEVEL;
    levelText->SetText("Level " + ToText(level));
    hpText->SetText(ToText(data.GetCurrentWallHP()));

    // No increase means there is no further level to sell, so the whole card goes, not just the
    // label.
    if (const int increase = data.GetWallHPIncrease(); increase > 0) {
        hpIncreaseText->SetText("+" + ToText(increase));
        hpIncreaseText->color = Colors::Green;
    } else {
        hpIncreaseText->Owner().SetActive(false);
        Owner().SetActive(false);
    }

    const bool buyable = data.CanUpgradeWall();
    priceText->SetText(ToText(data.GetWallUpgradePrice(level)));
    bgActiveImage->Owner().SetActive(buyable);
    bgUnactiveImage->Owner().SetActive(!buyable);
    upgradeButton->SetInteractable(buyable);
    upgradeButton->onClick.Set(this, [this] {
        // The punch and its sound come first, even if the purchase is then refused.
        AnimationClick();
        OnUpgradeWall();
    });
}

void UpgradeWallCardUI::OnUpgradeWall() {
    DataManager& data = *DataManager::Instance();
    // Must be read before the level goes up: the price for level 3 is what the step to 4 costs.
    const int price = data.GetWallUpgradePrice(*DataManager::WALL_LEVEL);
    // The button shows what was affordable at the last Setup, and the coins may have changed
    // since.
    if (!DataManager::CanAfford(price)) {
        LOG_WARNING("Not enough coins to upgrade wall");
        return;
    }
    *DataManager::COINS -= price;
    UISystems::PlayerPrefsManager::SaveCoins(*DataManager::COINS);
    // The increment comes first, so going from level 3 saves 4.
    data.SaveWallLevel(++*DataManager::WALL_LEVEL);

    // The callback is copied into the parameter before Setup moves it back into the member, so it
    // is still there for the call below.
    Setup(onWallUpgraded);
    if (const auto screens = UISystems::UIManager::instance()) screens->UpdateCoins();
    if (upgradeEffect) upgradeEffect->Play();
    if (onWallUpgraded) onWallUpgraded();
    LOG_INFO("Wall upgraded to level {}", *DataManager::WALL_LEVEL);
}

void UpgradeWallCardUI::AnimationClick() {
    // A punch that began in the middle of another would leave the card swollen.
    Tweens::Complete(Owner());
    Tweens::PunchScale(Owner(), Vec3(kPunch), kPunchSeconds, 1, kPunchElasticity).SetEase(Ease::OutQuad);
    Audio_Manager::instance()->play("sfx_ui_upgrade");
}
