/*
 * Lets the monkey play for a number of minutes, prints what it found and then turns bad findings
 * into a Failure. With --advanced it starts from a prepared save, seeks fights and gets a hook
 * that sets up a level. The save is written before the monkey exists, and the findings are read
 * after the quit.
 */
#include <fmt/ranges.h>

#include "playtest/AdvancedSave.h"
#include "playtest/Arguments.h"
#include "playtest/MidChapter.h"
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
    if (advanced) WriteAdvancedSave(driver, options.seed, kLateChapters);
    Monkey monkey(driver, options.seed);
    monkey.relaunches = true;
    monkey.seeksFights = advanced;
    // The hook holds a reference to the driver, which is declared before the monkey and so
    // outlives it.
    if (advanced) monkey.setUpLevel = [&driver] { SetUpMidChapter(driver); };
    monkey.Play(minutes * kSecondsPerMinute);
    if (picture) driver.Shot(*picture);
    // A fault while the game shuts down counts too.
    driver.Quit();

    const Watchdog& found = monkey.Findings();
    // Seconds of fighting in each chapter, counted from 1.
    std::vector<std::string> fights;
    for (const auto& [chapter, seconds] : found.FightSecondsByChapter()) {
        fights.push_back(fmt::format("{}:{:.0f}", chapter, seconds));
    }
    // Joins the counts into one word: 3 for chapter 1 and 5 for chapter 2 become 1:3,2:5. An empty
    // map gives "none", so the key does not stand without a value.
    const auto byChapter = [](const std::map<int, int>& counts) {
        std::vector<std::string> words;
        for (const auto& [chapter, count] : counts) words.push_back(fmt::format("{}:{}", chapter, count));
        return words.empty() ? std::string("none") : fmt::to_string(fmt::join(words, ","));
    };
    fmt::print(
        "touches={} faults={} stuck={:d} screens={} debts={} things={} lessons={} wins={} losses={} seconds={:.0f} "
        "fight_seconds={:.0f} fights={} furthest_wave={} furthest_waves={} chapters_won={}\n",
        monkey.Touches(), driver.Faults(), found.Stuck().has_value(), found.ScreensSeen(), found.Debts().size(),
        monkey.ThingsTried(), found.LessonsDone(), found.Wins(), found.Losses(), driver.SecondsPlayed(),
        found.FightSeconds(), fights.empty() ? "none" : fmt::to_string(fmt::join(fights, ",")), found.FurthestWave(),
        byChapter(found.FurthestWaveByChapter()), byChapter(found.WinsByChapter()));
    // The figures are already printed, so a failed run has them too. The first check that fails
    // gives the message: stuck, then debts, then faults.
    if (found.Stuck()) throw Failure(*found.Stuck());
    if (!found.Debts().empty()) throw Failure(fmt::format("below zero: {}", fmt::join(found.Debts(), ", ")));
    driver.RequireNoFaults();
}

}  // namespace playtest
