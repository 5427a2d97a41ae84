/*
 * Declares the builder that fills the pause screen of a scene.
 */
#pragma once

namespace content {

struct SceneParts;

void BuildPauseScreen(SceneParts& scene);

}  // namespace content
