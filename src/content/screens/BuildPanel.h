#pragma once

namespace content {

struct SceneParts;

// The panel that the HUD's craft button opens.
void BuildCraftPanel(SceneParts& scene);

}  // namespace content
