#pragma once

namespace content {

// The one scene that holds the level and the menus.
void BuildGameScene();

}  // namespace content
