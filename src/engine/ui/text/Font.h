#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

// The game's one typeface. Lengths are in ems, from a letter's origin on the baseline.
namespace engine::Font {

// Every stroke is widened by this on each side, which makes the face chunkier than it was drawn.
inline constexpr float kThickening = 0.021f;
inline constexpr float kCapHeight = 0.7f;
inline constexpr float kLineHeight = 1.2f;
// How far from a letter's edge its distance field reaches.
inline constexpr float kFieldReach = 0.25f;

// A letter as distances to its edge: 0 is kFieldReach outside and 255 as far inside. Row 0 is the bottom one.
struct DistanceField {
    Rect bounds;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> distances;
};

bool Has(char32_t code);
// A character that the face lacks is shown as a question mark.
float Advance(char32_t code);
DistanceField MakeField(char32_t code);

}  // namespace engine::Font
