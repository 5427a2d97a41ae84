#pragma once

namespace content {

struct SceneParts;

// The timed run that goes on beside every level, with the player's statistics and the idle battle of the main menu.
void BuildTimedRun(SceneParts& scene);

}  // namespace content
