#pragma once

#include "playtest/bot/Novice.h"
#include "playtest/bot/Plumber.h"
#include "playtest/bot/Shopper.h"

namespace playtest {

class Driver;

// How one try at a chapter went.
struct Attempt {
    int chapter = 0;
    bool won = false;
    // The last one may not have been cleared.
    int waves = 0;
    // In percent.
    int baseHealth = 0;
    // In points, as left at the end and when full.
    int wall = 0;
    int fullWall = 0;
    int picks = 0;
    double seconds = 0;
};

// Plays the game as a sensible player would, by touches and by what Sight.h shows it. Wherever it cannot go on, or the
// game faults, it throws a Failure; it never waits for ever.
class Bot {
public:
    enum class Effort {
        Sensible,
        // Follows the tutorial and presses Fight, and does nothing else.
        Idle,
        // Follows the tutorial, then does what a newcomer sees to do: Novice.h in a level, Shopper::SpendAsTaught in
        // the menu.
        Novice,
    };

    Bot(Driver& gameDriver, Effort botEffort, unsigned seed = 1);

    // From the launch or the last result screen, through the menu and a level, to the next result screen.
    Attempt PlayChapter();

private:
    void EnterLevel();
    void LeaveResult();
    bool PutTheGuideAway();
    void Prepare();
    void Fight();
    bool IsIdle() const { return effort == Effort::Idle; }
    bool IsSensible() const { return effort == Effort::Sensible; }

    Driver& driver;
    Effort effort;
    Plumber plumber;
    Shopper shopper;
    Novice novice;
};

}  // namespace playtest
