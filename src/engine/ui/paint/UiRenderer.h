#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Camera;

// Works out what DrawUi will draw, before anything is drawn: whether an opaque backdrop hides all of it, and the
// textures that it shows outside the atlas. This is the renderer's overlay plan.
Renderer::OverlayPlanned PlanUi(const Camera* camera);
// Draws the world canvases that the camera sees, if there is one, and then the screen canvases.
// This is the renderer's overlay.
void DrawUi(const Camera* camera, int width, int height);

}  // namespace engine
