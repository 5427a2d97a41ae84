#pragma once

#include "content/kit/Kit.h"

class UIGuideManager;

namespace content {

// The pages that tell a newcomer what the belt, the bin and wood are for. They lie over the pause screen.
UIGuideManager& AddGuidePages(Parent parent);

}  // namespace content
