#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/Static.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

// The share of the way that is left after the damping time.
constexpr float kLeftAfterDamping = 0.01f;

struct Shot {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float fieldOfView = 0;
};

// Steers the main camera from the shot it had to that of the live virtual camera.
struct Director {
    Ref<Camera> camera;
    Ref<VirtualCamera> live;
    Shot from;
    // From 0 to 1.
    float progress = 1;

    void Steer(Camera& main, VirtualCamera& chosen, float seconds) {
        if (camera.Pointer() != &main) {
            // A scene opens on its first shot, without gliding in from wherever its camera was made.
            progress = 1;
        } else if (live.Pointer() != &chosen) {
            from = {main.Owner().Position(), main.Owner().Rotation(), main.fieldOfView};
            progress = 0;
        }
        camera = &main;
        live = &chosen;
        progress = chosen.blendTime > 0 ? std::min(progress + seconds / chosen.blendTime, 1.0f) : 1;

        const float share = glm::smoothstep(0.0f, 1.0f, progress);
        main.Owner().SetPosition(glm::mix(from.position, chosen.Owner().Position(), share));
        main.Owner().SetRotation(glm::slerp(from.rotation, chosen.Owner().Rotation(), share));
        main.fieldOfView = glm::mix(from.fieldOfView, chosen.fieldOfView, share);
    }
};
Static<Director> director;

Static<Roster<VirtualCamera>> roster;

}  // namespace

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* newest = nullptr;
    roster->ForEach([&](VirtualCamera& camera) { newest = &camera; });
    return newest;
}

void VirtualCamera::StepAll(float seconds) {
    roster->ForEach([&](VirtualCamera& camera) { camera.Follow(seconds); });
    const Ref<Camera> main = Camera::Main();
    const Ref<VirtualCamera> live = Live();
    if (main && live) director->Steer(*main, *live, seconds);
}

void VirtualCamera::Follow(float seconds) {
    const bool snap = std::exchange(justEnabled, false) || damping <= 0;
    if (!follow) return;
    const Vec3 goal = follow->Position() + followOffset;
    const float left = snap ? 0 : std::pow(kLeftAfterDamping, seconds / damping);
    Owner().SetPosition(glm::mix(goal, Owner().Position(), left));
}

void VirtualCamera::OnEnable() {
    justEnabled = true;
    roster->Add(*this);
}

void VirtualCamera::OnDisable() {
    roster->Remove(*this);
}

}  // namespace engine
