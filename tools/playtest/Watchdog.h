#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/screens/UIManager.h"
#include "run/GamePhase.h"

namespace playtest {

class Driver;

// Looks at the game after every frame for what must never be, however it is played: money below zero, a screen with
// no way on, a wave that cannot end. It touches nothing.
class Watchdog {
public:
    // In seconds of game time. A standstill only proves something if the player spends it looking for a way on.
    static constexpr float kLongestStandstill = 180;
    // A fight in which blows are still struck gets this long to be decided.
    static constexpr float kLongestWave = 900;
    // For a level that is over or frozen, yet still on the screen.
    static constexpr float kLongestLimbo = 10;

    explicit Watchdog(Driver& watched);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog();

    // The seconds spent without getting anywhere: in a level, since its last progress; elsewhere, since it was left.
    // Going to and fro between two other screens is no progress.
    float Standstill() const;
    // The level's own, whatever screen lies over it.
    float LevelStandstill() const { return sinceProgress; }
    // Why the game cannot go on, once that is so.
    const std::optional<std::string>& Stuck() const { return stuck; }
    // Each count of money that has been below zero.
    const std::set<std::string>& Debts() const { return debts; }

    int ScreensSeen() const { return static_cast<int>(screensSeen.size()); }
    int LessonsDone() const { return stage.lessonsDone; }
    int Wins() const { return wins; }
    int Losses() const { return losses; }
    // Game time spent on the screen of a level in its combat phase, in all and by chapter (counted from 1).
    float FightSeconds() const { return fightSeconds; }
    const std::map<int, float>& FightSecondsByChapter() const { return fightByChapter; }
    // The furthest wave fought, counted from 1; 0 before the first fight. Also by chapter, and the wins by chapter.
    int FurthestWave() const { return furthestWave; }
    const std::map<int, int>& FurthestWaveByChapter() const { return furthestByChapter; }
    const std::map<int, int>& WinsByChapter() const { return winsByChapter; }
    // Levels begun, not counting a return from a screen over one.
    int LevelsEntered() const { return levelsEntered; }

private:
    // How far a level has come.
    struct Stage {
        int levelsEntered = 0;
        int wave = 0;
        GamePhase phase = GamePhase::BuildPhase;
        int lessonsDone = 0;
        bool operator==(const Stage&) const = default;
    };

    void Look();
    void CheckMoney();
    void FollowScreen();
    void FollowLevel();
    void Judge();

    Driver& driver;
    engine::HandlerId looking;
    int frames = 0;

    std::optional<UISystems::GameState> screen;
    std::set<UISystems::GameState> screensSeen;
    int levelsEntered = 0;
    int wins = 0;
    int losses = 0;
    float fightSeconds = 0;
    std::map<int, float> fightByChapter;
    int furthestWave = 0;
    std::map<int, int> furthestByChapter;
    std::map<int, int> winsByChapter;
    // Counted from 1. A win moves the level on to the next chapter before its screen shows.
    int chapterFought = 0;

    Stage stage;
    // The health of the base, its buildings and every zombie: a fight is getting somewhere while it changes.
    float healthAtStake = 0;
    float awayFromLevel = 0;
    // These count only while the level is on the screen, and a pause does not reset them.
    float inStage = 0;
    float sinceProgress = 0;
    float inLimbo = 0;

    std::optional<std::string> stuck;
    std::set<std::string> debts;
};

}  // namespace playtest
