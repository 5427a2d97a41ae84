#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

// A banner that slides in from the left, rests in the middle and leaves to the right.
class SliderTextAnimation : public engine::Component {
public:
    float durationPhase1 = 0.5f;
    float durationPhase2 = 0.75f;
    float durationPhase3 = 0.5f;
    float sliderScale = 1.1f;
    // How far beyond the middle it waits, in widths of its parent.
    float offsetRatio = 1.2f;
    float startY = 200;

    // Parks it off the left side.
    void InitPosition();
    // After a second it switches itself on, crosses the screen and switches itself off.
    void StartAnimation();

private:
    void OnEnable() override { InitPosition(); }

    void Cross();

    float endX = 0;
    engine::Tween crossing;
};
