#pragma once

#include "engine/core/Math.h"

// A thing in the world that a finger can pull about. The positions are on the ground, under the finger.
class IDraggable {
public:
    virtual void OnDragStart(engine::Vec3 worldPosition) = 0;
    virtual void OnDrag(engine::Vec3 worldPosition) = 0;
    virtual void OnDragEnd(engine::Vec3 worldPosition) = 0;

protected:
    virtual ~IDraggable() = default;
};

// A thing in the world that can be tapped.
class IClickable {
public:
    virtual void OnClick() = 0;

protected:
    virtual ~IClickable() = default;
};

// A place that a dragged thing can be put down on. The dragged thing calls these itself.
class IDroppable {
public:
    virtual void OnDropEnter(IDraggable& draggable) = 0;
    virtual void OnDropExit(IDraggable& draggable) = 0;
    virtual void OnDrop(IDraggable& draggable) = 0;

protected:
    virtual ~IDroppable() = default;
};
