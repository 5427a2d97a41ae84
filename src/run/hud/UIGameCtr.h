/*
 * Holds the level screen's widgets, its countdown and the state of the craft button in one
 * component. The widgets are references that other code reads through the getters. The countdown
 * is kept as two times and two flags, from which the progress and the remaining time are read, and
 * its end goes out through OnTimerEnd.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
// Only references to these types are held here, so their names are enough. A source file that
// calls into one of them has to include its header.
class Button;
class Camera;
class CanvasGroup;
class FloatingJoystick;
class Label;
class WorldCanvas;
}  // namespace engine

namespace TemplateSystems {
// A scoped enum declared without a type is an int, so the full definition must keep int or the two
// will not match.
enum class TypeRarityHero;
}

class ListViewManager;
class MergeCardHeros;
class SpawnDirectionUI;
class UICraftBuildingPanel;

// The screen shown during a level: its counters, banner, buttons and warnings, and the craft button that hangs over
// the building slot the rider stands on.
class UIGameCtr : public engine::Component {
public:
    engine::Ref<ListViewManager> listViewSkills;
    engine::Ref<engine::Label> _textTimer;
    engine::Ref<engine::Label> _textGoldReward;
    engine::Ref<engine::Label> _textEnemyKill;
    engine::Ref<engine::Label> _textResourcePerSecond;
    engine::Ref<engine::Label> _textWave;
    engine::Ref<engine::Label> _textChapter;
    engine::Ref<engine::Object> UIWarningBoss;
    engine::Ref<MergeCardHeros> mergeCardHerosCtr;
    engine::Ref<engine::Label> _fightTextButton;
    engine::Ref<engine::Label> _textCurrencyReroll;
    // The leading `::` is needed because this class has a getter of the same name, which hides the
    // type inside the class.
    engine::Ref<::SpawnDirectionUI> spawnDirectionUI;
    engine::Ref<engine::Object> _sliderTextPanel;
    engine::Ref<engine::Label> _sliderText;
    engine::Ref<engine::FloatingJoystick> floatingJoystick;
    engine::Ref<engine::Button> _fightButton;
    engine::Ref<engine::Button> _rollButton;
    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<engine::Object> buttonCrafting;
    engine::Ref<engine::Object> icon_Upgrade;
    // The craft button never hides this. Optional.
    engine::Ref<engine::WorldCanvas> riderLabel;
    engine::Ref<UICraftBuildingPanel> craftBuildingPanel;
    engine::Ref<engine::CanvasGroup> _warnignHealth;

    // Carries no arguments. A listener that needs the times reads them from the getters.
    engine::Event<> OnTimerEnd;

    engine::Ref<ListViewManager> ListViewSkills() const { return listViewSkills; }
    engine::Ref<engine::Label> TextWave() const { return _textWave; }
    void SetTextWave(engine::Ref<engine::Label> label) { _textWave = label; }
    engine::Ref<engine::Label> TextChapter() const { return _textChapter; }
    engine::Ref<engine::Label> TextCurrencyReroll() const { return _textCurrencyReroll; }
    engine::Ref<::SpawnDirectionUI> SpawnDirectionUI() const { return spawnDirectionUI; }
    engine::Ref<engine::Object> SliderTextPanel() const { return _sliderTextPanel; }
    engine::Ref<engine::FloatingJoystick> FloatingJoystick() const { return floatingJoystick; }
    engine::Ref<engine::Button> FightButton() const { return _fightButton; }
    engine::Ref<engine::Button> RollButton() const { return _rollButton; }
    engine::Ref<UICraftBuildingPanel> CraftBuildingPanel() const { return craftBuildingPanel; }

    void UpdateResourdUI(int gold, int enemies);
    void UpdateResourcePerSecUI(float perSecond);
    void UpdateSkillUIGame();
    void SetSliderText(const std::string& text);
    // Turns a card that was thrown away into experience.
    void AddExperience(TemplateSystems::TypeRarityHero rarity);

    void ShowFightButton(int silver);
    void HideFightButton();
    void ShowPauseButton();
    void HidePauseButton();
    void ShowJoystick();
    void HideJoystick();

    // While it is on, the button follows `target` across the screen.
    void ToggleButtonCrafting(bool active, engine::Ref<engine::Object> target);
    void OnButtonCraftingClick();

    void ShowHealthWarning(float duration);
    void ToggleUIBossWarning(bool show);

    void SetupTimer(float seconds);
    void StopTimer();
    // Sets the flag alone. The time left and _isTimerRunning stay as they are, so a pause loses
    // nothing of the countdown.
    void TogglePauseTimer(bool paused) { _isPause = paused; }
    float GetRemainingTime() const { return _remainingTime; }
    // The share that is left, not the share that has run: 75 of 300 seconds gives 0.25. It gives 0
    // while no length is set, which also avoids a division by zero.
    float GetTimerProgress() const { return _initialTime > 0 ? _remainingTime / _initialTime : 0; }
    // The part of the countdown that has run, as minutes and seconds.
    std::string GetSurvivalTime() const;
    int GetSurvivalTimeInt() const;
    // Neither checks nor changes the countdown, so each call raises the event again.
    void OnTimerComplete() { OnTimerEnd.Raise(); }

    // Forgets the run's skills and stops the countdown.
    void Reset();
    // The star count is dropped: the reset is the same for every result.
    void ResetComplete(int /*stars*/) { Reset(); }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ShowTimer();
    engine::Routine FollowCraftingTarget();
    engine::Vec2 KeepClearOfRiderLabel(const engine::Camera& camera, engine::Vec2 centre) const;

    // Seconds left, against the seconds at the start in _initialTime. With 120 left of 300, 180
    // have run.
    float _remainingTime = 0;
    float _initialTime = 0;
    // Kept apart from _isTimerRunning, so that a paused countdown can be told from a stopped one.
    bool _isPause = false;
    bool _isTimerRunning = false;
    engine::Ref<engine::Object> _currentCraftingTarget;
    engine::RoutineHandle craftingFollower;
};
