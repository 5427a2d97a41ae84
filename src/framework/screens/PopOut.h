#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// Pops its element in whenever its screen is shown: swelling on the spot, or jumping up from below the screen.
class PopOut : public engine::Component {
public:
    // Also plays whenever the element is enabled.
    bool playEnable = false;
    float delay = 0;
    bool inplace = false;
    // The scale it swells to.
    float threshold = 1.2f;
    // It overshoots by the screen's height divided by this.
    float height = 9;

    void PlayShowAnim();

private:
    void Wake() override;
    void OnEnable() override;

    void Swell();
    void JumpUp();

    engine::Vec2 oldPos{0};
    engine::Tween step;
};
