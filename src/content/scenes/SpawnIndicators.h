#pragma once

namespace content {

struct SceneParts;

// The marks that show, during each build phase, where the coming wave will appear.
void BuildSpawnIndicators(SceneParts& scene);

}  // namespace content
