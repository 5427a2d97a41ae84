#pragma once

#include "combat/HealthBarUI.h"

namespace content {

struct HealthBarOptions {
    // Metres above its object, and across.
    float height = 2;
    float width = 1.2f;
    // Otherwise its owner shows it, as a building does once it is hit.
    bool alwaysShown = false;
    // The health as a number. Only for a bar that is always shown.
    bool hasNumber = false;
};

// Hand the result to the entity's `healthBarUI`.
HealthBarUI& AddHealthBar(engine::Object& owner, const HealthBarOptions& options = {});

}  // namespace content
