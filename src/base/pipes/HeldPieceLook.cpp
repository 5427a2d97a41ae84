#include "base/pipes/HeldPieceLook.h"

#include "base/pipes/PipeLine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace TemplateSystems {

void HeldPieceLook::LateUpdate() {
    if (!piece || !look) return;
    const Ref<Camera> camera = Camera::Main();
    const Vec3 place = Owner().Position();
    const Vec3 spot = Flat(place);
    // From the spot on the ground towards the eye, up to the height the piece floats at.
    const Vec3 towardsEye = !camera                ? kZero
                            : camera->orthographic ? -camera->Owner().Forward()
                                                   : camera->Owner().Position() - spot;
    if (!piece->IsDragging() || place.y <= 0 || towardsEye.y <= 0) {
        if (look->LocalPosition() != kZero) look->SetLocalPosition(kZero);
        return;
    }
    look->SetPosition(spot + towardsEye * (place.y / towardsEye.y));
}

}  // namespace TemplateSystems
