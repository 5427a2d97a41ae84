#pragma once

namespace content {

struct SceneParts;

// The canvas with its manager and an empty group for every screen, and the toast that floats over them all.
void BuildScreens(SceneParts& scene);

}  // namespace content
