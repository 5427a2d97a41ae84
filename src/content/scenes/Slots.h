#pragma once

namespace content {

struct SceneParts;

// The building slots with their manager, and the rider's means of using them.
void BuildSlots(SceneParts& scene);

}  // namespace content
