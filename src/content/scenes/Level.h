#pragma once

namespace content {

struct SceneParts;

// The owner of the level, with its tables and its wave spawner.
void BuildLevel(SceneParts& scene);

}  // namespace content
