#pragma once

namespace content {

struct SceneParts;

// The HUD's bottom band: the belt with its cards, the bin, and the experience that the bin earns.
void BuildConveyor(SceneParts& scene);

}  // namespace content
