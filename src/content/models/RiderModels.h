#pragma once

#include "content/models/Figure.h"

namespace content {

// The player's hero in the saddle.
struct MountedRider {
    // Plays the states "Idle", "Run", "Attack", "HorseIdle", "HorseRide", "HorseAttack" and "Death", and takes the
    // triggers "Attack" and "Shoot". Attacks raise the events "EnableColliderAxe" and "DisableColliderAxe". Its muzzle
    // is at the bow. It sits under the horse's model, and shares the horse's shadow.
    Figure rider;
    // Gallops while "IsMoving" is set.
    Figure horse;
    // Switched off. It pivots at the rider's waist and reaches out along +z, so a turn about y is a swing.
    engine::Ref<engine::Object> axe;
    // From the ground to the top of the rider's head.
    float height = 2;
};

MountedRider AddMountedRiderModel(engine::Object& parent);
// The rider on foot, in the state "Idle".
Figure AddStandingRiderModel(engine::Object& parent);
// What is left of a fallen rider. It floats by itself, and has no shadow.
Figure AddGhostModel(engine::Object& parent);

}  // namespace content
