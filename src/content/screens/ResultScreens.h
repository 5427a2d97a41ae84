#pragma once

namespace content {

struct SceneParts;

// The screens of a win and of a loss.
void BuildResultScreens(SceneParts& scene);

}  // namespace content
