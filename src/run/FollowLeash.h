#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

// Stays at the origin while its target is inside a box around it, and is dragged along by as much as the target strays.
// A camera that follows it holds the board still under the finger, yet never loses the rider.
class FollowLeash : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    engine::Bounds slack{};

private:
    void Update() override {
        if (!target) return;
        const engine::Vec3 place = engine::Flat(target->Position());
        Owner().SetPosition(place - slack.ClosestPoint(place));
    }
};
