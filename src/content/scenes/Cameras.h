#pragma once

namespace content {

struct SceneParts;

// The main camera and its three points of view: building, battle and the menu.
void BuildCameras(SceneParts& scene);

}  // namespace content
