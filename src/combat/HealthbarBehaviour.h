#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

class IHealth;

// A bar that floats over a unit and fades in for a while whenever the unit is hurt. It stays hidden until it is bound.
class HealthbarBehaviour : public engine::Component {
public:
    // As a level: no badge, and the text shows the health.
    static constexpr int kNoLevel = -1;

    engine::Ref<engine::Object> healthBarTransform;
    engine::Vec3 healthbarOffset{0};
    engine::Ref<engine::CanvasGroup> healthBarCanvasGroup;
    engine::Ref<engine::Image> healthFillImage;
    // Trails behind the fill, to show how much the last hit took.
    engine::Ref<engine::Image> maskFillImage;
    engine::Ref<engine::Label> healthText;
    engine::Ref<engine::Image> shieldImage;
    engine::Color standartHealthbarColor;
    engine::Color specialHealthbarColor;
    engine::Color standartShieldColor;
    engine::Color specialShieldColor;
    float hideDelay = 0;
    float fadeOutDuration = 0;

    // `defaultOffset` serves when the bar has no offset of its own.
    void Initialise(engine::Ref<engine::Object> parent, engine::Ref<IHealth> target, bool alwaysShown,
                    engine::Vec3 defaultOffset, int unitLevel = kNoLevel, bool special = false);
    void OnHealthChanged();
    void DisableBar();
    void EnableBar();
    // Without the fade.
    void ForceDisable();
    void Destroy();

private:
    static constexpr float kMaskTime = 0.3f;
    static constexpr float kFadeInTime = 0.2f;

    void LateUpdate() override;

    float HealthShare() const;
    void Redraw();
    void ShowPanel();
    engine::Tween FadeOut();
    void StopTweens();

    engine::Ref<IHealth> targetHealth;
    engine::Ref<engine::Object> parentTransform;
    bool showAlways = false;
    bool isInitialised = false;
    bool isPanelActive = false;
    bool isDisabled = false;
    int level = kNoLevel;
    engine::Tween maskTween;
    engine::Tween panelTween;
    engine::Tween autoHideTween;
};
