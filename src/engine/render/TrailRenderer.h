#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace engine {

// Leaves a fading streak behind its object. "Start" is the end at the object.
class TrailRenderer : public Drawable {
public:
    // Seconds until a piece of the streak has faded.
    float time = 0.25f;
    float startWidth = 0.15f;
    float endWidth = 0;
    Color startColor{1, 1, 1, 0.8f};
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.15f;
    bool additive = false;

    // Forgets the path so far. Call it after moving the object by a jump.
    void Clear() { marks.clear(); }
    int PositionCount() const { return static_cast<int>(marks.size()); }

    void LateUpdate() override;
    void OnDisable() override;
    void Submit(DrawList& list) const override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    // Oldest first.
    std::vector<Mark> marks;
};

}  // namespace engine
