#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace engine {

class Object;
struct Sprite;

struct PortraitSettings {
    int pixels = 256;
    // Degrees by which the view has moved round from the model's front (+z), and by which it looks down.
    float yaw = -25;
    float pitch = 15;
    // At 1 the whole model just fits. Closer views centre on `focus`, a share of the way up the model.
    float zoom = 1;
    float focus = 0.5f;
    // The width in pixels of a dark line round the figure, like that of the icons.
    float outline = 5;
};

// A picture of the mesh renderers on and below an object, which may be inactive, in daylight on a clear background.
// The pose is noted at once, so the object may then go. The picture is drawn later, with the frames.
Shared<Sprite> MakePortrait(const Object& model, const PortraitSettings& settings = {});
// The same of a model that `build` puts on a temporary, inactive object:
//
//     Sprites::Register("icons/knight.png", [] { return MakePortrait(BuildKnight, {.zoom = 1.5f, .focus = 0.7f}); });
Shared<Sprite> MakePortrait(const std::function<void(Object&)>& build, const PortraitSettings& settings = {});

}  // namespace engine
