#pragma once

namespace content {

struct SceneParts;

// The shell of the main menu with its five tabs, the main page and the reward popup. The other pages are left empty.
void BuildMainMenu(SceneParts& scene);

}  // namespace content
