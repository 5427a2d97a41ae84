/*
 * Formats numbers through fmt and parses them with from_chars, refusing text that is not used up
 * to its end.
 */
#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {

std::string ToText(float value) {
    // Negative zero equals 0 too, and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::string ToFixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Rounded before formatting, as fmt would send an exact half to the even digit: 0.125 with two
    // decimals gives 0.13, not 0.12.
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::optional<int> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars takes no plus sign. In "+-5" the plus stays, so that the parse fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<double> ParseSavedNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace engine
