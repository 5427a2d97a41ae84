#pragma once

namespace content {

struct SceneParts;

// What everything else leans on: pools, the update hub, sound, haptics, input, particles and floating texts.
// The last two are handed to `scene.game`, if there is one, which initialises them.
void BuildServices(SceneParts& scene);

}  // namespace content
