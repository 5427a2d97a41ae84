#pragma once

namespace playtest {

class Driver;

// Does what the tutorial's hand shows for as long as a lesson insists on it.
void FollowLessons(Driver& driver);

}  // namespace playtest
