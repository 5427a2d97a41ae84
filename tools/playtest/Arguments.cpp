/*
 * Parses a command line by removing each recognised word from a shared list, so whatever is still
 * there when Finish runs is an error. Options have to be taken before operands, because the value
 * of an option not yet taken looks just like an operand.
 */
#include "playtest/Arguments.h"

#include <algorithm>

namespace playtest {
namespace {

constexpr int kLargestSide = 4096;

}  // namespace

Driver::Options Arguments::TakeDriverOptions() {
    Driver::Options options;
    options.seed = TakeNumber("--seed", options.seed);
    options.saveFolder = TakeOption("--save").value_or("");
    if (const auto text = TakeOption("--size")) {
        // Text that is no pair becomes 0 by 0, which fails the range check below, so one message
        // covers both mistakes.
        const auto [width, height] = ParsePair<int>(*text, 'x').value_or(std::pair(0, 0));
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
            throw Failure(fmt::format("--size takes WxH, each from 1 to {}", kLargestSide));
        }
        options.screenSize = {width, height};
    }
    return options;
}

bool Arguments::TakeFlag(std::string_view name) {
    // Removes every repeat of the flag, so giving it twice is harmless.
    return std::erase(words, name) > 0;
}

std::optional<std::string> Arguments::TakeOption(std::string_view name) {
    const auto option = std::ranges::find(words, name);
    if (option == words.end()) return std::nullopt;
    if (option + 1 == words.end()) throw Failure(fmt::format("{} needs a value", name));
    // The next word is the value even if it starts with dashes. Only the first occurrence is
    // taken, and a repeated option stays behind for Finish to reject.
    std::string value = option[1];
    words.erase(option, option + 2);
    return value;
}

std::string Arguments::TakeOperand(std::string_view description) {
    const auto operand = std::ranges::find_if(words, [](const std::string& word) { return !word.starts_with("--"); });
    if (operand == words.end()) throw Failure(fmt::format("{} is missing", description));
    std::string value = *operand;
    words.erase(operand);
    return value;
}

void Arguments::Finish() const {
    if (!words.empty()) throw Failure(fmt::format("unexpected argument \"{}\"", words.front()));
}

}  // namespace playtest
