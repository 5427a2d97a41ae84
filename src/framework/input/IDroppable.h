#pragma once

class IDraggable;

// A place in the world where a dragged thing can be let go. It is the dragged thing that calls these.
class IDroppable {
public:
    virtual ~IDroppable() = default;

    virtual void OnDropEnter(IDraggable& draggable) = 0;
    virtual void OnDropExit(IDraggable& draggable) = 0;
    virtual void OnDrop(IDraggable& draggable) = 0;
};
