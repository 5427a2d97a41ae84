/*
 * Turns text into colours and back: parsing tries the plain names first, then hex digits after a
 * '#', while writing gives six digits and drops the opacity.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Colors::White},   {"black", Colors::Black}, {"grey", Colors::Grey},
    {"red", Colors::Red},       {"green", Colors::Green}, {"blue", Colors::Blue},
    {"yellow", Colors::Yellow}, {"cyan", Colors::Cyan},   {"orange", Color::Hex(0xffa500)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // The digits must reach the end, so a stray character rejects the text. A lone "#" passes here
    // with no digits and is turned down by its length below.
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        case 3:
            // One digit spans 0 to 15, so "#F80" gives 1, 8/15 and 0.
            return Color{(bits >> 8) / 15.0f, (bits >> 4 & 0xf) / 15.0f, (bits & 0xf) / 15.0f};
        case 6:
            return Hex(bits);
        case 8:
            return Hex(bits >> 8, (bits & 0xff) / 255.0f);
        default:
            return std::nullopt;
    }
}

std::string Color::ToHex() const {
    // Clamping keeps a channel brightened past 1 within two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
