#include "engine/core/NumberText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {

std::string ToText(float value) {
    return value == 0 ? "0" : fmt::format("{:.7g}", value);
}

std::string ToFixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string ToShortText(double value, int maxDecimals) {
    std::string text = ToFixedText(value, maxDecimals);
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string ToGroupedText(double value) {
    std::string text = ToFixedText(value, 0);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace engine
