#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace playtest {

class Driver;

// Holds the joystick for a moment, and tells whether the rider has arrived. A longer ride is a loop over this, which
// leaves the caller free to do other things on the way.
bool RideTowards(Driver& driver, engine::Vec3 place);
// For the build phase, when nothing can interrupt. Throws a Failure when the rider does not get there.
void RideTo(Driver& driver, engine::Vec3 place);
// One step of keeping the rider on lit ground and within bowshot of the zombie that is closest to the base.
void Skirmish(Driver& driver);

// `places` must not be empty.
engine::Vec3 Nearest(const std::vector<engine::Vec3>& places, engine::Vec3 from);

}  // namespace playtest
