#pragma once

#include "content/kit/Kit.h"

class UIGuideManager;

namespace content {
struct SceneParts;
}

namespace content {

// The pause screen's popup. The first guide opens over it with the same size, so that no edge of it shows around.
inline constexpr engine::Vec2 kPausePopupSize{900, 1000};

// The pages that tell a newcomer what the belt, the bin and wood are for. They lie over the pause screen.
UIGuideManager& AddGuidePages(Parent parent);

// The two pages that open by themselves once, over the pause screen, and the watcher that opens them.
void BuildFirstGuide(SceneParts& scene);

}  // namespace content
