#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

// Reveals a testers' object after a quick run of taps on an innocent-looking button.
class SecretClickTrigger : public engine::Component {
public:
    engine::Ref<engine::Object> testObject;
    engine::Ref<engine::Button> btnActive;
    // A longer gap between two taps starts the count again.
    float resetTime = 0.5f;
    int requiredClicks = 7;

private:
    void Start() override;

    void CountClick();

    int clickCount = 0;
    float lastClickTime = 0;
};
