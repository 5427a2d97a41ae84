#pragma once

// The ranges that numbers from the save must lie in. They lie far beyond honest play, and are low enough that no
// formula overflows and no loop over the chapters stalls a frame. A number outside its range is damage, and reads as
// its field's default.
namespace SavedLimits {

// A chapter, or the level of a card, item, talent or wall.
inline constexpr int kMaxLevel = 9999;
// A count of cards, or an item's health or damage.
inline constexpr int kMaxAmount = 1'000'000;

}  // namespace SavedLimits
