#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Brenlo::UI {

// One line of a list of rewards.
struct ItemInfo {
    std::string Id;
    std::string ItemType;
    double Quantity = 0;
    engine::Color ColorRarity = engine::Colors::Clear;
};

}  // namespace Brenlo::UI
