#pragma once

namespace playtest {

class Driver;

// One build phase's work on the base: builds and upgrades down a wish list, felling trees when a price is red.
void BuildBase(Driver& driver);
// Rides to the nearest living tree and stays until it falls. False when there is none.
bool FellATree(Driver& driver);

}  // namespace playtest
