#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "framework/input/TouchInterfaces.h"

// Turns the first finger into taps and drags on the things under it. A touch that starts on a widget is left alone.
class ObjectInputHandler : public engine::Component {
public:
    // A touch that strays further than this many pixels is a drag, and no longer a tap.
    float dragThreshold = 10;
    engine::LayerMask raycastLayerMaskClick = engine::LayerMask::All();
    bool enableDebugLogs = false;

    // The point of the ground under a point of the screen; the origin when there is none.
    static engine::Vec3 GetWorldPosition(engine::Vec2 screenPosition);
    static bool IsPointerOverUI();
    // The object that a touch there would be handed to, or null.
    engine::Ref<engine::Object> ObjectAt(engine::Vec2 position) const;
    // Whether a touch there would pick something up. The joystick leaves such touches alone.
    bool IsOverDraggable(engine::Vec2 screenPosition) const;
    // Taps what is at that point, unless that finger (-1 for the mouse) is on a widget.
    void HandleClick(engine::Vec2 inputPosition, int pointerId = -1) const;

    void SetDebugLogs(bool enable);
    bool GetDebugLogsStatus() const { return enableDebugLogs; }

private:
    void Update() override;

    void StartInput(engine::Vec2 position);
    void UpdateInput(engine::Vec2 position);
    void EndInput(engine::Vec2 position);
    void Trace(const std::string& line) const;

    bool isDragging = false;
    engine::Vec2 dragStartPosition{0};
    engine::Ref<IDraggable> currentDraggable;
    engine::Ref<IClickable> potentialClickable;
};
