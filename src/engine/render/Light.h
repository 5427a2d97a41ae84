#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The light that a frame is drawn in. The defaults are a warm day, used by portraits and by a scene without a sun.
struct Lighting {
    Vec3 towardsSun{-0.38f, 0.80f, -0.46f};
    Vec3 sun{0.48f, 0.43f, 0.33f};
    // Reaches faces that look up in full, and those that look down in part.
    Vec3 ambient{0.62f, 0.64f, 0.72f};
};

// The sun, which shines along its object's +z, and with it the light of the sky. Lowering the intensity brings on dusk.
class Light : public Component {
public:
    float intensity = 1;
    Color color{1.0f, 0.90f, 0.70f, 1};
    // The sky's light at intensity 1, and at `duskIntensity` and below.
    Color dayAmbient{0.62f, 0.64f, 0.72f, 1};
    Color duskAmbient{0.48f, 0.56f, 0.82f, 1};
    float duskIntensity = 0.3f;

    // The light of the first enabled sun.
    static Lighting Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
