#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/Words.h"

namespace playtest {

// What follows the command's name on the command line. A command takes its options, then its operands, and then
// calls Finish; each throws a Failure for what is missing, malformed or left over.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> commandLine) : words(std::move(commandLine)) {}

    // --seed N, --save DIR and --size WxH, which every command has.
    Driver::Options TakeDriverOptions();
    bool TakeFlag(std::string_view name);
    std::optional<std::string> TakeOption(std::string_view name);
    template <class Number>
    Number TakeNumber(std::string_view name, Number defaultValue) {
        const auto text = TakeOption(name);
        return text ? RequireNumber<Number>(*text) : defaultValue;
    }
    std::string TakeOperand(std::string_view description);
    void Finish() const;

private:
    std::vector<std::string> words;
};

}  // namespace playtest
