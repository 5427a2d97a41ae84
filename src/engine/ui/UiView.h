#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class Object;
class UiRect;
class WorldCanvas;

// What the canvas groups on and above an object add up to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;

    static GroupState Of(const Object& object);
    void Apply(const CanvasGroup& group);
    bool IsVisible() const { return alpha >= 0.5f / 255; }
};

// How one rectangle appears on the screen, with all that it inherits. Drawing, touching and the queries share it.
struct UiView {
    // From its own space to screen pixels, to be divided by w. The press of a button is included.
    Mat4 toScreen{1};
    std::optional<Rect> clip;
    GroupState groups;
    bool greyed = false;

    // Whether any of the graphic would be drawn.
    bool Shows(const Graphic& graphic) const;
};

// Is called for every rectangle that is active and not faded out, from the back to the front.
using UiVisitor = std::function<void(const UiRect& rect, const UiView& view)>;
void VisitScreenCanvases(const UiVisitor& visit);
void VisitWorldCanvases(const Camera& camera, const UiVisitor& visit);

// The upright screen rectangle around a local one.
Rect ScreenBounds(const Mat4& toScreen, const Rect& local);
// Around a world canvas, as the camera shows it now.
Rect ScreenRectOf(const WorldCanvas& canvas, const Camera& camera);

}  // namespace engine
