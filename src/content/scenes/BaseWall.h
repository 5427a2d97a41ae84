#pragma once

namespace content {

struct SceneParts;

// The base's health, and the points along its wall that zombies attack.
void BuildBaseWall(SceneParts& scene);

}  // namespace content
