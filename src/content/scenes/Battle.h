#pragma once

namespace content {

struct SceneParts;

// The zombies' pools and growth, the claims on targets, and which layers' triggers meet.
void BuildBattle(SceneParts& scene);

}  // namespace content
