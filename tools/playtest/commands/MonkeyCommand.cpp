#include <fmt/ranges.h>

#include "playtest/AdvancedSave.h"
#include "playtest/Arguments.h"
#include "playtest/Monkey.h"
#include "playtest/commands/Commands.h"

namespace playtest {

void MonkeyCommand(Arguments& arguments) {
    constexpr float kSecondsPerMinute = 60;
    const Driver::Options options = arguments.TakeDriverOptions();
    const float minutes = arguments.TakeNumber("--minutes", 1.0f);
    const bool advanced = arguments.TakeFlag("--advanced");
    const std::optional<std::string> picture = arguments.TakeOption("--shot");
    arguments.Finish();

    Driver driver(options);
    if (advanced) WriteAdvancedSave(driver, options.seed);
    Monkey monkey(driver, options.seed);
    monkey.relaunches = true;
    monkey.Play(minutes * kSecondsPerMinute);
    if (picture) driver.Shot(*picture);
    // A fault while the game shuts down counts too.
    driver.Quit();

    const Watchdog& found = monkey.Findings();
    fmt::print(
        "touches={} faults={} stuck={:d} screens={} debts={} things={} lessons={} wins={} losses={} seconds={:.0f}\n",
        monkey.Touches(), driver.Faults(), found.Stuck().has_value(), found.ScreensSeen(), found.Debts().size(),
        monkey.ThingsTried(), found.LessonsDone(), found.Wins(), found.Losses(), driver.SecondsPlayed());
    if (found.Stuck()) throw Failure(*found.Stuck());
    if (!found.Debts().empty()) throw Failure(fmt::format("below zero: {}", fmt::join(found.Debts(), ", ")));
    driver.RequireNoFaults();
}

}  // namespace playtest
