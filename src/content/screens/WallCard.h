#pragma once

namespace content {

struct SceneParts;

// The wall upgrade on the menu's main page.
void BuildWallCard(SceneParts& scene);

}  // namespace content
