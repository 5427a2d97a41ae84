#pragma once

namespace content {

struct SceneParts;

// The keeper of the run's skills, and the screen on which a level-up offers them.
void BuildSkillPick(SceneParts& scene);

}  // namespace content
