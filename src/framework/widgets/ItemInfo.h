#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Brenlo::UI {

// One line of a list of rewards.
struct ItemInfo {
    // The values of ItemType.
    static constexpr const char* kCurrency = "Currency";
    static constexpr const char* kEquipment = "Equipment";
    static constexpr const char* kHero = "Hero";
    static constexpr const char* kTower = "Tower";
    // The Id of the currency that the saved coins are.
    static constexpr const char* kCoinId = "2";

    std::string Id;
    std::string ItemType;
    double Quantity = 0;
    engine::Color ColorRarity = engine::Colors::Clear;
};

}  // namespace Brenlo::UI
