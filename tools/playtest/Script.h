#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace playtest {

class Driver;

// Plays a text of one step a line. `Help` lists the steps.
class Script {
public:
    Script(Driver& scriptDriver, std::ostream& scriptOutput) : driver(scriptDriver), output(scriptOutput) {}

    // Returns the number of steps. Throws a Failure naming the first line that fails or during which the game faults.
    // `afterStep`, if given, is told the line of each step that has run.
    int Run(std::istream& lines, const std::function<void(const std::string&)>& afterStep = {});

    static std::string Help();

private:
    Driver& driver;
    std::ostream& output;
};

}  // namespace playtest
