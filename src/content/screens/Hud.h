#pragma once

namespace content {

struct SceneParts;

// The screen shown during a level.
void BuildHud(SceneParts& scene);

}  // namespace content
