#pragma once

#include <vector>

#include "engine/physics/CollisionWorld.h"

namespace engine {

// Compares each physics step's contacts with the step before and calls the trigger hooks: first all exits, then the
// enters and stays, each in the order the colliders were switched on.
class TriggerTracker {
public:
    TriggerTracker();

    void Step(CollisionWorld& world);

private:
    std::vector<CollisionWorld::Contact> before;
    std::vector<CollisionWorld::Contact> now;
};

}  // namespace engine
