/*
 * Has the bot play chapter after chapter and prints a line for each attempt. PlayThrough ends on a
 * win at or past the last chapter asked for, on the first loss of an idle bot, or with a Failure
 * after too many losses in a row. The driver is then quit before its faults are checked, so those
 * of the shutdown count.
 */
#include <iostream>

#include "playtest/Arguments.h"
#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"
#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

constexpr int kMostAttempts = 6;

void Report(const Attempt& attempt) {
    std::cout << fmt::format("chapter={} result={} waves={} base_health={} wall={}/{} picks={} seconds={:.0f}",
                             attempt.chapter, attempt.won ? "win" : "loss", attempt.waves, attempt.baseHealth,
                             attempt.wall, attempt.fullWall, attempt.picks, attempt.seconds)
              << std::endl;
}

void PlayThrough(Bot& bot, int lastChapter, bool stopsAtALoss) {
    for (int losses = 0;;) {
        const Attempt attempt = bot.PlayChapter();
        Report(attempt);
        // After a win only the chapter matters, after a loss only the flag.
        if (attempt.won ? attempt.chapter >= lastChapter : stopsAtALoss) return;
        // A win clears the count: five losses, a win and five more losses go on, but a sixth in a
        // row throws.
        losses = attempt.won ? 0 : losses + 1;
        if (losses == kMostAttempts) throw Failure(fmt::format("lost chapter {} {} times", attempt.chapter, losses));
    }
}

}  // namespace

void BotCommand(Arguments& arguments) {
    const Driver::Options options = arguments.TakeDriverOptions();
    const bool idle = arguments.TakeFlag("--idle");
    const bool novice = arguments.TakeFlag("--novice");
    const int chapters = arguments.TakeNumber("--chapters", 10);
    arguments.Finish();
    if (chapters < 1) throw Failure("--chapters takes 1 or more");
    if (idle && novice) throw Failure("--idle and --novice do not go together");

    Driver driver(options);
    const Bot::Effort effort = idle ? Bot::Effort::Idle : novice ? Bot::Effort::Novice : Bot::Effort::Sensible;
    Bot bot(driver, effort, static_cast<unsigned>(options.seed));
    PlayThrough(bot, chapters, idle);
    driver.Quit();
    driver.RequireNoFaults();
}

}  // namespace playtest
