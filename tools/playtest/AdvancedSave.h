#pragma once

#include <cstdint>

namespace playtest {

class Driver;

// The chapters, counted from 0, that a save may have got to; the last is not included.
struct ChapterSpan {
    int earliest = 3;
    // Past the end of the table, where the chapters repeat.
    int latest = 16;
};

// The second half of the table, chapters 6 to 10 as the menu counts them, with their big waves and bosses. A player
// who goes back a chapter plays the fifth.
constexpr ChapterSpan kLateChapters{.earliest = 5, .latest = 10};

// Before the launch: writes the save of a player who is past the tutorial and well into the game, with coins, spare
// cards and equipment to spend on every page of the menu. The seed decides how far and how rich.
void WriteAdvancedSave(Driver& driver, std::uint64_t seed, ChapterSpan chapters = {});

}  // namespace playtest
