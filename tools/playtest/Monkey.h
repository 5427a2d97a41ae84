#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "playtest/Driver.h"
#include "playtest/Watchdog.h"

namespace playtest {

// A careless player. Half of its touches land anywhere and half are aimed at what can be touched. It also uses a
// second finger, and in mid-drag it may resize the window or leave it. Its dice are its own, not the game's.
class Monkey {
public:
    Monkey(Driver& game, std::uint64_t seed);

    // Whether it now and then closes the game, wherever it is, and starts it again.
    bool relaunches = false;
    // Whether it heads for the next fight once it has looked about for a while, so that most of its time goes on
    // fights. Otherwise it wanders the menu and the build phase as long as its mood says.
    bool seeksFights = false;
    // When set, it is called in the first build phase of every level begun, before the monkey touches anything there.
    std::function<void()> setUpLevel;

    // Plays on for that much game time, or until the game is stuck.
    void Play(float seconds);

    const Watchdog& Findings() const { return watchdog; }
    int Touches() const { return touches; }
    // How many differently named things it has aimed at.
    int ThingsTried() const { return static_cast<int>(timesTried.size()); }

private:
    // How it behaves for a spell. One that was always restless would never see a chapter's end.
    struct Mood {
        float longestRest = 0;
        bool givesLevelsUp = false;
        // Leaves Play and Fight alone, which gives it time to shop, to build and to lay a troop line.
        bool lingers = false;
    };

    void ChangeMood();
    void SetUpNewLevel();
    void TouchAnywhere();
    void TouchTarget();
    // Does what the tutorial's hand shows, if there is one and the dice say so.
    bool HeedHand(float probability);
    void RideToSlot();
    void BuildSomething();
    void LookForWayOn();
    // Presses Resume, Fight or Play when one is there to press. Tells whether it did.
    bool HeadForFight();

    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    // Something that happens while the finger is down.
    void Meddle();
    void TapWithSecondFinger();

    std::vector<Target> Targets() const;
    // Favours what has been tried least.
    const Target& Choose(const std::vector<Target>& targets);
    engine::Vec2 DestinationFor(const Target& dragged, const std::vector<Target>& targets);
    engine::Vec2 AnyPoint();
    bool Chance(float probability) { return dice.Value() < probability; }
    template <class Items>
    auto AnyOf(const Items& items) {
        return items[dice.Range(0, static_cast<int>(std::size(items)))];
    }

    Driver& driver;
    Watchdog watchdog;
    engine::RandomStream dice;
    Mood mood;
    double moodEnds = 0;
    // When it was last in a fight, or came to a new place, in seconds of game time.
    double lastFought = 0;
    int touches = 0;
    int levelsSetUp = 0;
    std::map<std::string, int> timesTried;
};

}  // namespace playtest
