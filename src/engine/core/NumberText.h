#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as the player reads them, the same in every locale. Halves round away from zero, as they do on paper.
namespace engine {

inline std::string ToText(int value) {
    return std::to_string(value);
}
// Up to seven significant digits and no trailing zeros: "2.5", "10".
std::string ToText(float value);
// Exactly that many decimals: "2.50".
std::string ToFixedText(double value, int decimals);

// The whole text as a number, with spaces around it and a sign allowed.
std::optional<int> ParseInt(std::string_view text);
// The whole text as a number in the form the save writes numbers, and nothing else: "12", "-0.5", "3e8".
std::optional<double> ParseSavedNumber(std::string_view text);

}  // namespace engine
