#pragma once

#include "engine/scene/Prefab.h"

namespace content {

// The tap button with its combo bar, for any canvas. The root carries a ClickerController, which is yet to be
// initialised. No screen of the game shows it.
engine::Prefab ClickerPrefab();

}  // namespace content
