#pragma once

namespace content {

struct SceneParts;

// The pipe board, its shop and trash, the gate row and the soldiers' pools.
void BuildTroopLine(SceneParts& scene);

}  // namespace content
