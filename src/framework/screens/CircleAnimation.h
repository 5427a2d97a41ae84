#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class SpriteRenderer;
}

// A ring that spreads and fades, over and over, while it is enabled.
class CircleAnimation : public engine::Component {
public:
    float duration = 1;
    float maxScale = 3;
    float minAlpha = 0;
    engine::Ref<engine::SpriteRenderer> circleSprite;

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(float progress);

    engine::Vec3 restScale{1};
    engine::Color restColor;
    engine::Tween pulse;
};
