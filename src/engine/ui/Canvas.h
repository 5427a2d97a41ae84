#pragma once

#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

// The root of a layer of interface on the screen. It covers the safe area, scaled so that the reference size just
// fits: its rectangle is at least 1080 by 1920, and larger along one axis on a screen of another shape.
// A canvas inside another keeps its own rectangle, and only lifts its contents to its own sorting order.
class Canvas : public UiComponent {
public:
    static inline const Vec2 kReferenceSize{1080, 1920};

    // Higher is drawn later and touched first. Equal orders go by age.
    int sortingOrder = 0;

    // Screen pixels to a canvas unit.
    static float ScreenScale();
    // The enabled canvases of the screen, from the back to the front.
    static std::vector<Canvas*> OnScreen();
    // For the frame loop.
    static void FitAll();

    virtual bool IsScreenSpace() const { return true; }
    bool IsNested() const;
    // Happens by itself from its waking on; a builder may call it to know sizes earlier.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;
};

// Labels and bars that stand in the world. Scale its object to turn canvas units into metres. It is drawn under every
// screen canvas, and takes no touches.
class WorldCanvas final : public Canvas {
public:
    // Faces the camera, however its object is turned. Otherwise it is read looking along its object's +z.
    bool billboard = true;

    // The enabled ones, oldest first.
    static std::vector<WorldCanvas*> All();

    bool IsScreenSpace() const override { return false; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
