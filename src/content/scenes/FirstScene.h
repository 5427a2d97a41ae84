#pragma once

namespace content {

// A meadow with marching figures and a button: the least that shows the engine drawing and answering touches.
void BuildFirstScene();

}  // namespace content
