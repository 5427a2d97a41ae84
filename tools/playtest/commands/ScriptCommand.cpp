/*
 * Runs a script from a file, or from standard input when the path is "-", and prints the steps,
 * seconds and faults. With --draw, RunDrawn keeps a DrawnFrames for the length of the run, so the
 * frames are also drawn and timed; its hook is gone from the driver before the quit.
 */
#include <fstream>
#include <iostream>

#include "playtest/Arguments.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/commands/Commands.h"
#include "playtest/commands/DrawnFrames.h"

namespace playtest {
namespace {

// Prints the frame times of each step, and then those of the whole script.
int RunDrawn(Driver& driver, std::istream& lines) {
    DrawnFrames frames(driver);
    const int steps = Script(driver, std::cout).Run(lines, [&frames](const std::string& line) {
        const std::string times = frames.TakeRecent();
        // A step that ran no frames has no times and prints no line.
        if (!times.empty()) std::cout << fmt::format("{} step={:?}\n", times, line);
    });
    std::cout << frames.Total() << '\n';
    return steps;
}

}  // namespace

void ScriptCommand(Arguments& arguments) {
    const Driver::Options options = arguments.TakeDriverOptions();
    const bool drawn = arguments.TakeFlag("--draw");
    const std::string path = arguments.TakeOperand("the script's file");
    arguments.Finish();

    const bool fromStandardInput = path == "-";
    std::ifstream file;
    if (!fromStandardInput) {
        file.open(path);
        // Linux lets a directory be opened for reading, so the stream alone would not show the
        // mistake.
        if (!file || std::filesystem::is_directory(path)) throw Failure(fmt::format("cannot read {}", path));
    }
    Driver driver(options);
    std::istream& lines = fromStandardInput ? std::cin : file;
    const int steps = drawn ? RunDrawn(driver, lines) : Script(driver, std::cout).Run(lines);
    // A fault while the game shuts down counts too.
    driver.Quit();
    driver.RequireNoFaults();
    std::cout << fmt::format("steps={} seconds={:.2f} faults={}\n", steps, driver.SecondsPlayed(), driver.Faults());
}

}  // namespace playtest
