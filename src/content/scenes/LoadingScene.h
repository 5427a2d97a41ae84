#pragma once

#include <string>

namespace content {

// The title screen, which loads the named scene and fades away over it.
void BuildLoadingScene(std::string targetScene);

}  // namespace content
