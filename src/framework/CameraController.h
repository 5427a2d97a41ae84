#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace engine {
class VirtualCamera;
}

namespace Corvex {

// Lets the tutorial point the follow camera at something else for a while.
class CameraController : public engine::Component {
public:
    engine::Ref<engine::VirtualCamera> virtualCamera;

    // The first to wake. A second destroys its object.
    static engine::Ref<CameraController> Instance() { return *instance; }

    void SetFollowTarget(engine::Ref<engine::Object> target);
    // Back to what the camera followed when this woke.
    void ResetToDefaultFollow();

private:
    void Wake() override;

    static inline engine::Static<engine::Ref<CameraController>> instance;
    engine::Ref<engine::Object> defaultFollowTarget;
};

}  // namespace Corvex
