#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A colour with opacity, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    // Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);
    // "RRGGBB", for colour tags.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Darker below 1, brighter above, and as opaque as before.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace engine
