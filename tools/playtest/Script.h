#pragma once

#include <iosfwd>
#include <string>

namespace playtest {

class Driver;

// Plays a text of one step a line. `Help` lists the steps.
class Script {
public:
    Script(Driver& scriptDriver, std::ostream& scriptOutput) : driver(scriptDriver), output(scriptOutput) {}

    // Returns the number of steps. Throws a Failure naming the first line that fails or during which the game faults.
    int Run(std::istream& lines);

    static std::string Help();

private:
    Driver& driver;
    std::ostream& output;
};

}  // namespace playtest
