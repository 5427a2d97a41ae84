#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Object;

// A point of view for the main camera to take: its own object's position and rotation. Of the enabled ones, the one
// enabled last is live. The main camera glides from one to the next.
class VirtualCamera : public Component {
public:
    float fieldOfView = 40;
    // When set, the object is kept at the target's position plus `followOffset`, which is in world space.
    Ref<Object> follow;
    Vec3 followOffset{0, 10, -10};
    // Seconds to all but catch up with the target.
    float damping = 0.5f;
    // Seconds that the main camera takes to glide here.
    float blendTime = 1;

    static Ref<VirtualCamera> Live();
    // The frame loop's part: follows the targets and places the main camera.
    static void StepAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow(float seconds);

    bool justEnabled = false;
};

}  // namespace engine
