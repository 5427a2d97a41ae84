// Plays the real game without a window, faster than real time and only through touches.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "playtest/Arguments.h"
#include "playtest/Script.h"
#include "playtest/commands/Commands.h"

namespace {

// One row of the command table. The name is matched against the first argument, run gets the
// arguments after it, and the other two fields serve the usage text.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view summary;
    void (*run)(playtest::Arguments&);
};

constexpr Command kCommands[] = {
    {"script", "FILE [--draw]", "runs one step a line (- for standard input); --draw draws and times each frame",
     playtest::ScriptCommand},
    {"bench", "--units N [--shot FILE]", "times an endless battle of that many live units, in a new game",
     playtest::BenchCommand},
    {"bot", "--chapters N [--idle | --novice]",
     "plays from a fresh save as a sensible player would, or as an idle one, or as a newcomer; between chapters the "
     "newcomer follows the lessons, their hand and the red dot to its chests, then buys, cheapest first, the wall's "
     "next level, a card upgrade for a hero in its deck or the Attack talent, until it can pay for none",
     playtest::BotCommand},
    {"monkey", "--minutes M",
     "touches at random (--advanced: late chapters, from their middle with a built-up base; --shot FILE: at the end)",
     playtest::MonkeyCommand},
    {"tour", "DIR [--only LEG] [--draw]", "takes a picture of every screen, popup and phase; --draw times each frame",
     playtest::TourCommand},
};

// Tells a wrong command line from a run that failed, which ends with EXIT_FAILURE.
constexpr int kUsageStatus = 2;

constexpr size_t kUsageColumn = 30;
constexpr size_t kUsageWidth = 118;

// A command's summary in a column of its own, broken between words; a long command line stands on a line of its own.
void PrintCommand(const Command& command) {
    const std::string line = fmt::format("  {} {}", command.name, command.arguments);
    // The script line is 22 characters long and is padded to 30, so its summary starts beside it.
    // The bench line is 31 long, so it ends there and the summary starts below, from column 0.
    std::string text = line.size() < kUsageColumn ? fmt::format("{:<{}}", line, kUsageColumn) : line + "\n";
    size_t column = line.size() < kUsageColumn ? kUsageColumn : 0;
    for (size_t start = 0; start < command.summary.size();) {
        size_t end = command.summary.find(' ', start);
        if (end == std::string_view::npos) end = command.summary.size();
        const std::string_view word = command.summary.substr(start, end - start);
        // The space before the word counts too: at column 110 a word of 7 just fits in 118, and
        // one of 8 goes to the next line. The first word of a line is never moved, however long it
        // is.
        if (column > kUsageColumn && column + 1 + word.size() > kUsageWidth) {
            text += "\n";
            column = 0;
        }
        // Short of the summary's column the line is padded up to it, past it a space parts the
        // words, and exactly on it the word follows directly.
        if (column < kUsageColumn) {
            text += std::string(kUsageColumn - column, ' ');
            column = kUsageColumn;
        } else if (column > kUsageColumn) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        // After the last word this lies past the end of the summary, which ends the loop.
        start = end + 1;
    }
    fmt::print(stderr, "{}\n", text);
}

void PrintUsage() {
    fmt::print(stderr, "usage: playtest COMMAND [--seed N] [--save DIR] [--size WxH] [--log]\n\nCommands:\n");
    for (const Command& command : kCommands) PrintCommand(command);
    fmt::print(stderr, "\n{}", playtest::Script::Help());
}

}  // namespace

int main(int argc, char** argv) {
    const Command* command = std::ranges::find(kCommands, std::string_view(argc > 1 ? argv[1] : ""), &Command::name);
    if (command == std::end(kCommands)) {
        PrintUsage();
        return kUsageStatus;
    }
    try {
        // A name found in the table came from argv[1], so there are at least two entries and this
        // range can be empty but not reversed.
        playtest::Arguments arguments({argv + 2, argv + argc});
        // Read before the command runs, so that its first steps are logged too.
        if (arguments.TakeFlag("--log")) engine::Log::SetLevel(engine::LogLevel::Info);
        command->run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // What the command has printed so far goes out first, so the error comes after it where
        // both streams end up in one place.
        std::fflush(stdout);
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
