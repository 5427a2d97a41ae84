#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Camera;
class Texture;
class DrawList;

// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    // The share of drawCalls that was not the overlay's.
    int worldDrawCalls = 0;
    // Texels sent to textures, the interface's atlas among them.
    int uploadedTexels = 0;
    // Triangles of the interface that were not drawn again, but copied from a picture of them kept from before.
    int keptTriangles = 0;
};

// Draws frames: the cameras that have a target texture, the main camera's world, the overlay (the interface), and
// last the particles that lie over it. Drawing changes nothing that the game can see.
class Renderer {
public:
    // Called with the frame's framebuffer bound and the viewport on all of it; depth test, culling and scissor off;
    // blending on for premultiplied colours. `camera` is the main camera, or null.
    using Overlay = std::function<void(const Camera* camera, int width, int height)>;
    // What the overlay will draw: whether it hides the whole frame, so that the world need not be drawn, and the
    // textures that it shows whole, such as cameras' targets.
    struct OverlayPlanned {
        bool coversScreen = false;
        // The rows of pixels, counted from the bottom, outside which the overlay hides the whole width of the frame.
        Vec2 openRows{0, std::numeric_limits<float>::max()};
        std::vector<const Texture*> textures;
    };
    // Called before anything is drawn, with no framebuffer of the frame's bound yet, to work out the overlay.
    using OverlayPlan = std::function<OverlayPlanned(const Camera* camera)>;

    // The frame loop's part, drawn or not: sprite loads, particles and virtual cameras. Comes before the late update.
    static void Step();

    static void SetOverlay(Overlay overlay, OverlayPlan plan = nullptr);
    // For whoever issues a draw call of their own.
    static void CountDraw(int triangles);
    static void CountUpload(int texels);
    static void CountKept(int triangles);
    static FrameStats Stats();
    // What a camera would draw now.
    static DrawList Collect(const Camera& camera);

    // The rest needs a current GL context. Frames have the size of the Screen.

    // Draws into the window's framebuffer, which needs a depth buffer but no multisampling.
    static void Draw();
    // Draws as Draw does, but into a framebuffer of its own, and waits for the frame to be finished.
    static void DrawOffscreen();
    // Draws a frame with smooth edges and reads it back.
    static Bitmap Capture();
    static bool SaveScreenshot(const std::string& pngPath);
    // Call before the context is destroyed. A later frame makes again whatever it needs.
    static void ReleaseGraphics();
};

}  // namespace engine
