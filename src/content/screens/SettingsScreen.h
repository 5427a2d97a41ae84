#pragma once

namespace content {

struct SceneParts;

// The switches for sound, music and vibration.
void BuildSettingsScreen(SceneParts& scene);

}  // namespace content
