#pragma once

#include "engine/render/Drawable.h"

namespace engine {

// A soft dark spot on the ground below its object. All of them together take one draw call.
class BlobShadow : public Drawable {
public:
    // Scaled with the object.
    float radius = 0.5f;
    float opacity = 0.35f;
    // The shadow stays at this world height however high the object jumps.
    float groundHeight = 0.03f;

    void Submit(DrawList& list) const override;
};

}  // namespace engine
