#pragma once

namespace playtest {

class Driver;

// At the first build phase of a level: brings the level to the middle of its chapter, as a sensible player would have
// it there. The waves before go by unfought; the castle and every plot it opens are built and raised as far as the
// wood of those waves goes, as if over their build phases; and the bot spends their gold on a troop line, by touches.
void SetUpMidChapter(Driver& driver);

}  // namespace playtest
