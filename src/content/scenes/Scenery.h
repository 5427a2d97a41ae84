#pragma once

namespace content {

struct SceneParts;

// The three landscapes and the trees.
void BuildScenery(SceneParts& scene);

}  // namespace content
