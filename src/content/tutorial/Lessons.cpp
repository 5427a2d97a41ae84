/*
 * Builds the tutorial by handing one StepBuilder in turn to the four groups of lessons and hints.
 */
#include "content/tutorial/Lessons.h"

#include "content/scenes/SceneParts.h"
#include "content/tutorial/StepBuilder.h"

namespace content {

void BuildTutorial(SceneParts& scene) {
    StepBuilder steps(scene);
    AddPipeLessons(scene, steps);
    AddBuildingLessons(scene, steps);
    AddMenuLessons(scene, steps);
    AddLevelHints(steps);
}

}  // namespace content
