#pragma once

namespace engine {

class Camera;

// Works out what DrawUi will draw, before the world is drawn, and tells whether an opaque backdrop hides all of it.
// This is the renderer's overlay plan.
bool PlanUi(const Camera* camera);
// Draws the world canvases that the camera sees, if there is one, and then the screen canvases.
// This is the renderer's overlay.
void DrawUi(const Camera* camera, int width, int height);

}  // namespace engine
