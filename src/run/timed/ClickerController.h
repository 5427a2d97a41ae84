#pragma once

#include <string>

#include "engine/core/Shared.h"
#include "framework/Singletons.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace Corvex {
class PlayerStatsManager;
}

class UIAnimationAutoClicker;
class UIComboSlider;

// A button to tap in quick succession, which builds a combo that ebbs away a second after the last tap. It shows the
// player's level and experience, but grants none.
class ClickerController : public ManualSingletonMono<ClickerController> {
public:
    // These three are optional.
    engine::Ref<engine::Label> _levelText;
    engine::Ref<engine::Label> _experienceText;
    engine::Ref<engine::Slider> _experienceSlider;
    engine::Ref<engine::Object> _buttonHandle;
    engine::Ref<UIAnimationAutoClicker> uIAnimationAutoClicker;
    engine::Ref<UIComboSlider> uiComboSlider;

    // Needs the player's statistics.
    void Initialize();
    void Reload();
    void OnClick();

    double ExperiencePerClick() const { return experiencePerClick; }
    void UpdateExperiencePerClick();
    void UpdateUIInfo();
    void UpdateComboLevel();
    void HandleIncreaseExp() {}
    // Somewhere around the button.
    void ShowFloatingText(const std::string& text);

private:
    void FixedStep() override;
    engine::Routine AutoClick();

    engine::Shared<Corvex::PlayerStatsManager> playerStats;
    engine::RoutineHandle autoClicking;
    double experiencePerClick = 0;
    double lastClickTime = 0;
    bool onTutorial = false;
};
