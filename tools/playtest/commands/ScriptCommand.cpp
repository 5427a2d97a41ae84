#include <fstream>
#include <iostream>

#include "playtest/Arguments.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/commands/Commands.h"

namespace playtest {

void ScriptCommand(Arguments& arguments) {
    const Driver::Options options = arguments.TakeDriverOptions();
    const std::string path = arguments.TakeOperand("the script's file");
    arguments.Finish();

    const bool fromStandardInput = path == "-";
    std::ifstream file;
    if (!fromStandardInput) {
        file.open(path);
        if (!file || std::filesystem::is_directory(path)) throw Failure(fmt::format("cannot read {}", path));
    }
    Driver driver(options);
    const int steps = Script(driver, std::cout).Run(fromStandardInput ? std::cin : file);
    // A fault while the game shuts down counts too.
    driver.Quit();
    driver.RequireNoFaults();
    std::cout << fmt::format("steps={} seconds={:.2f} faults={}\n", steps, driver.SecondsPlayed(), driver.Faults());
}

}  // namespace playtest
