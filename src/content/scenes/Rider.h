#pragma once

namespace content {

struct SceneParts;

// The player's hero on his horse, with his ghost, axe, aim ring and health bar. Sets `scene.rider`.
void BuildRider(SceneParts& scene);

}  // namespace content
