#pragma once

namespace playtest {

class Driver;

// Does what the tutorial's hand shows until it has no more to show.
void FollowLessons(Driver& driver);

}  // namespace playtest
