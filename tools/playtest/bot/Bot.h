#pragma once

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
    };

    Bot(Driver& gameDriver, Effort botEffort);

    // From the launch or the last result screen, through the menu and a level, to the next result screen.
    Attempt PlayChapter();

private:
    void EnterLevel();
    void LeaveResult();
    void Prepare();
    void Fight();
    bool IsIdle() const { return effort == Effort::Idle; }

    Driver& driver;
    Effort effort;
    Plumber plumber;
    Shopper shopper;
};

}  // namespace playtest
