#pragma once

namespace content {

struct SceneParts;

// The ground with its navigation mesh, the paved yard and the sun.
void BuildGround(SceneParts& scene);

}  // namespace content
