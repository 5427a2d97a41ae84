#pragma once

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "playtest/Failure.h"

namespace playtest {

// The number that the whole of a text spells, if it does.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class Number>
Number RequireNumber(std::string_view text) {
    if (const auto number = ParseNumber<Number>(text)) return *number;
    throw Failure(fmt::format("\"{}\" is not a fitting number", text));
}

// Two numbers around a separator, as in "540x960" or "10,20".
template <class Number>
std::optional<std::pair<Number, Number>> ParsePair(std::string_view text, char separator) {
    const size_t middle = text.find(separator);
    if (middle == text.npos) return std::nullopt;
    const auto first = ParseNumber<Number>(text.substr(0, middle));
    const auto second = ParseNumber<Number>(text.substr(middle + 1));
    return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

// One line of a script, taken word by word. Quotes, single or double, hold a word with spaces together; a word that
// starts with # begins a comment.
class Words {
public:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    explicit Words(std::string text);

    bool AtEnd() const { return next == spans.size(); }
    // These throw a Failure when no word is left.
    std::string Take();
    float TakeNumber() { return RequireNumber<float>(Take()); }
    // All that is left as one word, so that a step's last argument needs no quotes.
    Word TakeRest();

private:
    struct Span {
        size_t begin;
        size_t end;
        bool quoted;
    };

    Word TakeWord();

    std::string line;
    std::vector<Span> spans;
    size_t next = 0;
};

}  // namespace playtest
