#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/render/Drawable.h"

namespace engine {

struct Material;

// Shows an unlit band through a row of points. The material's texture repeats along it, u running from the first point.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    // Lies flat like a road marking instead of turning to the camera.
    bool flat = false;
    // Optional.
    Shared<Material> material;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    // Faults past the count.
    void SetPosition(int index, Vec3 position);

    void Submit(DrawList& list) const override;
};

}  // namespace engine
