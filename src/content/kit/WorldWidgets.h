#pragma once

#include <string>

#include "content/kit/Readouts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

// Widgets that stand on the field and face the camera. Positions are metres from the parent.
namespace content {

// At this scale a widget looks about as large on the field as it would on the screen.
inline constexpr float kMetresPerUnit = 0.01f;

// Any widget that takes no touches can go on it. Its object carries the scale: to pop or punch it, scale a child.
engine::WorldCanvas& AddWorldCanvas(Parent parent, std::string name, engine::Vec3 position,
                                    engine::Vec2 size = {300, 100});

// The label is a child of a new world canvas of that name.
engine::Label& AddWorldLabel(Parent parent, std::string name, engine::Vec3 position, const LabelOptions& options = {});

struct WorldBar {
    engine::WorldCanvas& canvas;
    // On the canvas's object.
    engine::CanvasGroup& group;
    Bar bar;
};
WorldBar AddWorldBar(Parent parent, std::string name, engine::Vec3 position, engine::Vec2 size = {100, 20},
                     const BarOptions& options = {});

}  // namespace content
