/*
 * Turns a row of points into a ribbon in two passes. The first finds each point's world position
 * and its distance along the line; the second needs the total length to spread width and colour.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(std::max(count, 0), Vec3(0));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) throw Fault("A line has no point " + std::to_string(index));
    positions[index] = position;
}

void LineRenderer::Submit(DrawList& list) const {
    const Look look = material ? Look::Of(*material) : Look();
    std::vector<RibbonPoint> points;
    float length = 0;
    for (const Vec3& position : positions) {
        const Vec3 world = useWorldSpace ? position : Vec3(Owner().WorldMatrix() * Vec4(position, 1));
        if (!points.empty()) length += glm::distance(points.back().position, world);
        points.push_back({world, 0, {}, length});
    }
    // Leaves out lines with fewer than two points or with all points in one place, and keeps the
    // division below from being by zero.
    if (length <= 0) return;

    for (RibbonPoint& point : points) {
        const float share = point.u / length;
        point.width = Lerp(startWidth, endWidth, share);
        point.color = Lerp(startColor, endColor, share) * look.paint.tint;
        // Until here u holds the distance, not the share: 3 units along, with a tiling of 0.5 and
        // no offset, u becomes 1.5 whatever the line's length.
        point.u = point.u * look.surface.uvTransform.x + look.surface.uvTransform.z;
    }
    const Brush brush{.texture = look.surface.texture,
                      .additive = look.paint.additive > 0,
                      .sortingOrder = look.surface.sortingOrder};
    list.AddRibbon(brush, points, flat);
}

}  // namespace engine
