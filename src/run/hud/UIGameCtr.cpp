/*
 * Drives the display during a run: resource texts, buttons, warnings, the crafting button and the
 * level's countdown. Resource changes arrive by event only while the component is enabled, whereas
 * the screen events that reset it are joined once in Start. The crafting button is moved each
 * frame by a routine that ToggleButtonCrafting starts and stops. SetupTimer starts the countdown,
 * Update runs it down, and OnTimerEnd is raised when it reaches zero by itself.
 */
#include "run/hud/UIGameCtr.h"

#include <fmt/format.h>

#include "base/buildings/BaseBuildingBehaviour.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/menu/UICraftBuildingPanel.h"
#include "combat/heroes/PlayerController.h"
#include "combat/skills/MenuGame.h"
#include "combat/skills/PlayerStatsManager.h"
#include "data/CardEnums.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/UiView.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Audio_Manager.h"
#include "run/GameManager.h"
#include "run/hud/ListViewManager.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using TemplateSystems::TypeRarityHero;
using UISystems::UIManager;

namespace {

constexpr float kBossWarningSeconds = 4;
// The vignette fades down to this and is then switched off at once.
constexpr float kVignetteLastAlpha = 0.25f;
constexpr float kVignetteFadeOut = 0.25f;
// In canvas units; it is scaled to screen pixels where it is used.
constexpr float kGapUnderRiderLabel = 6;

// Rounds down, so 125.9 seconds read 02:05, and the last second of a countdown already reads
// 00:00. From 100 minutes on, the minutes take three digits.
std::string ClockText(float seconds) {
    const int whole = FloorToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

int ExperienceFor(TypeRarityHero rarity) {
    switch (rarity) {
        case TypeRarityHero::Common:
            return 1;
        case TypeRarityHero::Rare:
            return 2;
        case TypeRarityHero::Epic:
            return 5;
        case TypeRarityHero::Legendary:
            return 10;
        case TypeRarityHero::Godlike:
            return 20;
    }
    // The switch has no default, so only a value outside the listed rarities gets here, and it
    // earns nothing.
    LOG_WARNING("Unhandled TypeRarityHero: {}", EnumName(rarity));
    return 0;
}

// The slot that the rider stands on, or null.
Ref<SlotBuildingBehaviour> ActiveSlot() {
    return BuildingManager::Instance()->CurrentActiceSlotInteractive;
}

// The tutorial's steps are about new buildings, so they keep the upgrade mark out of sight.
bool OffersUpgrade() {
    // An empty slot has nothing to upgrade; there the button offers a new building.
    const Ref<SlotBuildingBehaviour> slot = ActiveSlot();
    return slot && !slot->IsEmpty() &&
           !Tutorial::IsCurrent({TutorialStepID::Build_Base, TutorialStepID::Build_House, TutorialStepID::Start_Attack2,
                                 TutorialStepID::Build_Tower});
}

}  // namespace

void UIGameCtr::OnEnable() {
    GameManager::OnResourceUpdated.Add(this, &UIGameCtr::UpdateResourdUI);
}

void UIGameCtr::OnDisable() {
    GameManager::OnResourceUpdated.Remove(this);
}

void UIGameCtr::Start() {
    UIManager::onMenuSet.Add(this, &UIGameCtr::Reset);
    UIManager::onGameoverSet.Add(this, &UIGameCtr::Reset);
    UIManager::onLevelCompleteSet.Add(this, &UIGameCtr::ResetComplete);
}

void UIGameCtr::Reset() {
    // This is the list that UpdateSkillUIGame draws the skill icons from.
    UIManager::instance()->MenuGameCtr->SelectedSkills().clear();
    StopTimer();
}

void UIGameCtr::UpdateResourdUI(int gold, int enemies) {
    _textGoldReward->SetText(ToText(gold));
    _textEnemyKill->SetText(ToText(enemies));
}

void UIGameCtr::UpdateResourcePerSecUI(float perSecond) {
    // The text is hidden at zero or below, and then keeps its old content.
    _textResourcePerSecond->Owner().SetActive(perSecond > 0);
    if (perSecond > 0) _textResourcePerSecond->SetText(ToText(perSecond) + " / sec");
}

void UIGameCtr::UpdateSkillUIGame() {
    listViewSkills->UpdateList(UIManager::instance()->MenuGameCtr->SelectedSkills());
}

void UIGameCtr::SetSliderText(const std::string& text) {
    LOG_INFO("SetSliderText: {}", text);
    _sliderText->SetText(text);
}

void UIGameCtr::AddExperience(TypeRarityHero rarity) {
    const int experience = ExperienceFor(rarity);
    if (const auto stats = Corvex::PlayerController::StatsManager()) {
        stats->AddExperience(experience);
    } else {
        LOG_ERROR("PlayerController.StatsManager is null");
    }
}

void UIGameCtr::ShowFightButton(int silver) {
    _fightTextButton->SetText("+ " + ToText(silver));
    // The line with the label shows from the first price on.
    if (const Ref<Object> line = _fightTextButton->Owner().Parent()) line->SetActive(true);
    // A castle that is finished after the fight has begun must not bring the button back.
    if (GameManager::Instance()->CurrentPhase() == GamePhase::BuildPhase) _fightButton->Owner().SetActive(true);
}

void UIGameCtr::HideFightButton() {
    _fightButton->Owner().SetActive(false);
}

void UIGameCtr::ShowPauseButton() {
    _pauseButton->Owner().SetActive(true);
}

void UIGameCtr::HidePauseButton() {
    _pauseButton->Owner().SetActive(false);
}

void UIGameCtr::ShowJoystick() {
    floatingJoystick->Owner().SetActive(true);
}

void UIGameCtr::HideJoystick() {
    floatingJoystick->Owner().SetActive(false);
}

void UIGameCtr::ToggleButtonCrafting(bool active, Ref<Object> target) {
    if (!buttonCrafting) return;
    // Dropping the target also ends the loop in FollowCraftingTarget, which runs only while there
    // is one.
    _currentCraftingTarget = active ? target : nullptr;
    buttonCrafting->SetActive(active);
    // A call while the button is already shown would otherwise leave two routines placing it.
    craftingFollower.Stop();
    if (!active) return;
    craftingFollower = StartRoutine(FollowCraftingTarget());
    // Decided once, when the button appears; the mark is not updated while the routine follows the
    // target.
    icon_Upgrade->SetActive(OffersUpgrade());
}

Routine UIGameCtr::FollowCraftingTarget() {
    // The target is looked up anew each frame, so the button stays on it when the camera or the
    // target moves.
    while (_currentCraftingTarget && buttonCrafting->IsActive()) {
        const Camera& camera = *Camera::Main();
        const Vec2 onScreen =
            KeepClearOfRiderLabel(camera, camera.WorldToScreenPoint(_currentCraftingTarget->Position()));
        // The place is worked out in screen pixels, but the button is positioned relative to its
        // parent, so it has to be converted.
        buttonCrafting->SetLocalPosition({UiRect::Of(*buttonCrafting->Parent()).ScreenToLocal(onScreen), 0});
        co_await NextFrame{};
    }
}

// The rider stands on the plot, so his health would often be under the button. It then goes just below the label,
// which keeps it on the plot or close by and away from the plot above.
Vec2 UIGameCtr::KeepClearOfRiderLabel(const Camera& camera, Vec2 centre) const {
    if (!riderLabel || !riderLabel->IsActiveAndEnabled()) return centre;
    const Rect label = ScreenRectOf(*riderLabel, camera);
    // Only the button's size is taken from its present rectangle. Its position there is still that
    // of the last frame, so the rectangle to test is built around the new centre.
    const Vec2 half = UiRect::Of(*buttonCrafting).ScreenRect().Size() / 2.0f;
    const Rect button{centre - half, centre + half};
    if (!button.Overlaps(label)) return centre;
    // Screen y grows upwards, so the button's top edge ends one gap below the label. With the
    // label's bottom at 300, a half height of 40 and a scale of 2, the centre goes to 300 - 40 -
    // 12 = 248 and the top edge to 288.
    return {centre.x, label.min.y - half.y - kGapUnderRiderLabel * Canvas::ScreenScale()};
}

void UIGameCtr::OnButtonCraftingClick() {
    // An empty slot opens the panel for its type, an occupied one for its building at the current
    // level. With no active slot no panel opens, but the button is still hidden below.
    if (const Ref<SlotBuildingBehaviour> slot = ActiveSlot()) {
        if (slot->IsEmpty()) {
            craftBuildingPanel->Show(slot->SlotType());
        } else if (const Ref<BaseBuildingBehaviour> building = slot->BuildingBehaviour()) {
            craftBuildingPanel->Show(building->BuildingConfig(), building->CurrentLevel());
        }
    }
    ToggleButtonCrafting(false, nullptr);
    Audio_Manager::instance()->play("Click");
    Tutorial::CompleteIfCurrent(
        {TutorialStepID::Tap_Build, TutorialStepID::Build_House2, TutorialStepID::Build_Tower2});
}

void UIGameCtr::ShowHealthWarning(float duration) {
    if (!_warnignHealth) return;
    CanvasGroup& vignette = *_warnignHealth;
    // An earlier warning that is still running would compete for the alpha and switch the vignette
    // off at its own end, in the middle of this one.
    Tweens::Kill(vignette);
    vignette.Owner().SetActive(true);
    // The duration covers only the rise to full strength; the fall adds another quarter of a
    // second. The rise starts from whatever alpha the last warning left.
    Sequence(vignette)
        .Append(Tweens::Fade(vignette, 1, duration))
        .Append(Tweens::Fade(vignette, kVignetteLastAlpha, kVignetteFadeOut))
        .OnComplete([&vignette] { vignette.Owner().SetActive(false); });
}

void UIGameCtr::ToggleUIBossWarning(bool show) {
    if (!UIWarningBoss) return;
    UIWarningBoss->SetActive(show);
    if (!show) return;
    Audio_Manager::instance()->play("sfx_ui_alert");
    // Runs on unscaled time, so the warning also goes away while the game's time is slowed or
    // stopped.
    Tweens::DelayedCall(this, kBossWarningSeconds, [this] { ToggleUIBossWarning(false); }).SetUnscaled();
}

void UIGameCtr::SetupTimer(float seconds) {
    // Both start equal, as the survival time is the difference between them. A negative length
    // counts as zero and ends at the next update.
    _remainingTime = _initialTime = std::max(seconds, 0.0f);
    _isPause = false;
    _isTimerRunning = true;
    ShowTimer();
}

void UIGameCtr::StopTimer() {
    _isTimerRunning = false;
    // From here on the survival time equals the full initial time, so the time of a run that ends
    // early has to be read before this call.
    _remainingTime = 0;
    ShowTimer();
}

void UIGameCtr::Update() {
    if (!_isTimerRunning || _isPause) return;
    _remainingTime -= Time::Delta();
    if (_remainingTime > 0) {
        ShowTimer();
    } else {
        // Stopped before the event is raised, so that a handler can call SetupTimer for a new
        // countdown without having it cleared again.
        StopTimer();
        OnTimerEnd.Raise();
    }
}

void UIGameCtr::ShowTimer() {
    _textTimer->SetText(ClockText(_remainingTime));
}

std::string UIGameCtr::GetSurvivalTime() const {
    // Time played, not time left: of 300 seconds with 180.5 remaining, 119.5 have passed, which
    // reads 01:59. GetSurvivalTimeInt gives 119 for the same moment.
    return ClockText(_initialTime - _remainingTime);
}

int UIGameCtr::GetSurvivalTimeInt() const {
    return FloorToInt(_initialTime - _remainingTime);
}
