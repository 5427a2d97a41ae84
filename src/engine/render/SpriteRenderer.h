#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

struct Sprite;

// Shows a flat, unlit picture in the world, centred on its object: tile marks, circles on the ground, badges.
class SpriteRenderer : public Drawable {
public:
    enum class Facing {
        // In the object's x-y plane, to be read from -z.
        Upright,
        // In the object's x-z plane, its top towards +z.
        Ground,
        Camera,
    };

    // Without one, a plain rectangle is shown.
    Shared<Sprite> sprite;
    Color color{1, 1, 1, 1};
    // In the object's units.
    Vec2 size{1};
    Facing facing = Facing::Upright;
    bool additive = false;
    // Left open, a sprite that lies flat goes under the shadows and any other over them.
    std::optional<int> sortingOrder;

    void Submit(DrawList& list) const override;
};

}  // namespace engine
