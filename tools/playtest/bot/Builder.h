#pragma once

namespace playtest {

class Driver;

// One build phase's work on the base: builds and upgrades down a wish list, felling trees for what wood is missing.
void BuildBase(Driver& driver);

}  // namespace playtest
