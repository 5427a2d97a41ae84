#pragma once

namespace content {

struct SceneParts;

// The dark ground around the safe zone, its night light and the camera that watches it grow.
void BuildSafeZone(SceneParts& scene);

}  // namespace content
