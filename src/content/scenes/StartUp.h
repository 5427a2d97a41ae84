#pragma once

namespace content {

// The start-up object, with the tween driver and the toast. Every scene has one, so that any can be the first.
void BuildStartUp();

}  // namespace content
