#pragma once

namespace content {

struct SceneParts;

// The timed run's manager and the owner of the player's statistics.
void BuildTimedRun(SceneParts& scene);

}  // namespace content
