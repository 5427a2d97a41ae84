#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
class Slider;
}  // namespace engine

class IDamageable;

// The bar that shows the health of a building, the base or the avatar.
class HealthBarUI : public engine::Component {
public:
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Label> healthText;
    // Lets its owner decide whether the bar and its text are shown. Without it both always are.
    bool isAutoShowText = false;
    // Turns it with the camera.
    bool isTargetCam = false;
    engine::Color highHealthColor = engine::Colors::Green;
    engine::Color lowHealthColor = engine::Colors::Red;
    // Below this share of health the colour begins to turn.
    float lowHealthThreshold = 0.3f;
    float updateSpeed = 5;

    void Initialize(engine::Ref<IDamageable> entity, bool showHealthText);
    void UpdateHealth(float health);
    void SetVisibility(bool visible);

private:
    void Wake() override;
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    float targetFillAmount = 0;
    engine::Ref<IDamageable> targetEntity;
};
