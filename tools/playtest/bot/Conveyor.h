#pragma once

namespace playtest {

class Driver;

// Throws the oldest card into the bin, and tells whether there was one to spare.
bool BinACard(Driver& driver);
// Takes the offered skill that does most for the bot's way of building, or without favourites the first one. False
// when the level's result has taken the offer's place.
bool PickSkill(Driver& driver, bool hasFavourites = true);

}  // namespace playtest
