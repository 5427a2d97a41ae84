#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

// Shows the mean frame rate of each polling period.
class FPSDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> fpsText;
    float pollingTime = 1;

private:
    void Update() override;

    float time = 0;
    int frameCount = 0;
};
