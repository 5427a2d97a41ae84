#pragma once

#include <cstdint>

namespace playtest {

class Driver;

// Before the launch: writes the save of a player who is past the tutorial and well into the game, with coins, spare
// cards and equipment to spend on every page of the menu. The seed decides how far and how rich.
void WriteAdvancedSave(Driver& driver, std::uint64_t seed);

}  // namespace playtest
