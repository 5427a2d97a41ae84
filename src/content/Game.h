#pragma once

namespace content {

// Registers the game's scenes with the running application and loads the first.
void LaunchGame();

}  // namespace content
