/*
 * Turns taps into a combo streak and shows the player's level and experience. Initialize has to
 * run first, since it fetches the stats that the other methods use unchecked, and it starts the
 * auto-click loop. The streak itself lives in the combo slider: OnClick adds to it and FixedStep
 * drains it, each reading the current value and writing it back through UpdateCombo.
 */
#include "run/timed/ClickerController.h"

#include <cmath>

#include "combat/Effects.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/Utils.h"
#include "run/timed/GameManagerTest2.h"
#include "run/timed/UIAnimationAutoClicker.h"
#include "run/timed/UIComboSlider.h"
#include "run/timed/UIFloatingTextController.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;

namespace {

constexpr float kTutorialLockSeconds = 3;
constexpr float kSecondsBeforeDecay = 1;
// Of the streak, each second, at a multiplier of 1.
constexpr float kDecayRate = 5;
constexpr float kAutoClickRoundSeconds = 1;
constexpr float kPausePollSeconds = 0.2f;
constexpr float kTextScatter = 100;

}  // namespace

void ClickerController::Initialize() {
    playerStats = Corvex::PlayerController::StatsManager();
    playerStats->OnChangeExperience.Add(this, &ClickerController::UpdateUIInfo);
    playerStats->OnChangeStats.Add(this, &ClickerController::UpdateExperiencePerClick);
    uiComboSlider->SetComboDatas(GameManagerTest2::GameConfig()->comboTiers);

    UpdateExperiencePerClick();
    UpdateUIInfo();
    // Counts as a tap, so that the decay does not set in at once.
    lastClickTime = Time::PreciseNow();
    // AutoClick never ends by itself, so a second Initialize would otherwise leave two loops
    // running.
    autoClicking.Stop();
    autoClicking = StartRoutine(AutoClick());
}

void ClickerController::Reload() {
    uiComboSlider->ResetCombo();
    uIAnimationAutoClicker->ResetAnimation();
}

void ClickerController::UpdateExperiencePerClick() {
    const double exact = double{playerStats->increaseResourcePerTap} *
                         GameManagerTest2::GameConfig()->baseExperiencePerClick * playerStats->resourceMultiplier;
    // Rounds to one decimal place: 1.24 becomes 12.4, then 12, then 1.2.
    experiencePerClick = std::nearbyint(exact * 10) / 10;
}

void ClickerController::UpdateUIInfo() {
    const double experience = playerStats->CurrentExperience();
    const int required = GameManagerTest2::GameConfig()->baseExperience;
    if (_levelText) _levelText->SetText(ToText(playerStats->Level()));
    if (_experienceText) _experienceText->SetText(ToText(static_cast<float>(experience)) + " / " + ToText(required));
    // The share of the required experience: 30 of 120 puts the slider at 0.25.
    if (_experienceSlider) _experienceSlider->SetValue(static_cast<float>(experience / required));
}

void ClickerController::UpdateComboLevel() {
    // Applies the streak again unchanged, so that the slider works out its state afresh.
    uiComboSlider->UpdateCombo(uiComboSlider->GetCurrentStreak());
}

void ClickerController::OnClick() {
    if (onTutorial) return;
    const float streak = uiComboSlider->GetCurrentStreak();
    // `streak` is the value before this tap, so three quick taps from 0 trigger the lock on the
    // third. That tap still counts; those in the next three seconds are ignored.
    if (streak > 1 && !Tutorial::IsDone(TutorialStepID::Tutorial_Begin)) {
        onTutorial = true;
        Tweens::DelayedCall(this, kTutorialLockSeconds, [this] { onTutorial = false; }).SetUnscaled();
    }

    uiComboSlider->UpdateCombo(streak + 1);
    lastClickTime = Time::PreciseNow();
    PlaySound("sfx_ui_button_resource_B");
}

void ClickerController::FixedStep() {
    if (GameManagerTest2::IsPaused() || !uiComboSlider) return;
    // The streak holds for a full second after the last tap before it starts to drain.
    if (Time::PreciseNow() - lastClickTime <= kSecondsBeforeDecay) return;
    // A higher multiplier drains faster: at 2 the streak loses 10 a second, or 0.2 in a step of
    // 0.02 seconds. The next line stops it at 0.
    const float decay = kDecayRate * uiComboSlider->GetCurrentMultiplier() * Time::Delta();
    uiComboSlider->UpdateCombo(std::max(uiComboSlider->GetCurrentStreak() - decay, 0.0f));
}

// Only the animation runs: no tap is made.
Routine ClickerController::AutoClick() {
    while (true) {
        while (GameManagerTest2::IsPaused()) co_await Seconds{kPausePollSeconds};
        // Read again in each round, so a change to the stat shows within about a second of play.
        if (playerStats->autoClick > 0) {
            uIAnimationAutoClicker->Setup(static_cast<float>(playerStats->autoClick));
        } else {
            uIAnimationAutoClicker->Disable();
        }
        co_await Seconds{kAutoClickRoundSeconds};
    }
}

void ClickerController::ShowFloatingText(const std::string& text) {
    // A random point around the button, so that texts in quick succession do not all land on one
    // spot.
    const Vec3 position = Utils::GetRandomPositionAround(_buttonHandle->Position(), kTextScatter);
    UIFloatingTextController::Instance()->ShowText(text, position, _buttonHandle);
}
