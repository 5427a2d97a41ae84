#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

// Fades and switches everything on and below its object at once. At an alpha of 0 all of that is skipped: it is not
// drawn, takes no touches and costs nothing.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    // When off, widgets still stop a touch but do not answer it.
    bool interactable = true;
    // When off, touches pass through to whatever lies behind.
    bool blocksTouches = true;
    // Makes its two switches hold whatever the groups above it say. Their alpha still applies.
    bool overridesParentSwitches = false;
};

}  // namespace engine
