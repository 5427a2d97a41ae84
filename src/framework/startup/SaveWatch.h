#pragma once

#include "engine/scene/Component.h"

namespace Corvex {

// Tells the player, through the toast, when progress has not reached the disk for a few seconds, and again each time
// it fails anew after it has worked.
class SaveWatch : public engine::Component {
public:
    // How long the toast stays, as a share of its usual time: long enough to be read at a glance during a fight.
    static constexpr float kShownFor = 3;

    void Update() override;

private:
    bool told = false;
};

}  // namespace Corvex
