#pragma once

#include "engine/core/Math.h"

// Something in the world that a finger can drag by its collider. Positions lie on the ground under the finger.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    virtual void OnDragStart(engine::Vec3 worldPosition) = 0;
    virtual void OnDrag(engine::Vec3 worldPosition) = 0;
    virtual void OnDragEnd(engine::Vec3 worldPosition) = 0;
};
