#pragma once

namespace engine {

class Camera;

// Draws the world canvases that the camera sees, if there is one, and then the screen canvases.
// This is the renderer's overlay.
void DrawUi(const Camera* camera, int width, int height);

}  // namespace engine
