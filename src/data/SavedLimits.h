#pragma once

#include <algorithm>

// The ranges that numbers from the save are brought into. They lie far beyond honest play, and are low enough that
// no formula overflows and no loop over the chapters stalls a frame.
namespace SavedLimits {

inline constexpr int kMaxLevel = 9999;
inline constexpr int kMaxAmount = 1'000'000;

// A chapter, or the level of a card, item, talent or wall.
constexpr int Level(int value, int lowest) {
    return std::clamp(value, lowest, kMaxLevel);
}
// A count of cards, or an item's health or damage.
constexpr int Amount(int value) {
    return std::clamp(value, 0, kMaxAmount);
}

}  // namespace SavedLimits
