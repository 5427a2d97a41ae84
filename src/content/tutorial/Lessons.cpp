#include "content/tutorial/Lessons.h"

#include "content/scenes/SceneParts.h"
#include "content/tutorial/StepBuilder.h"
#include "run/hud/UIGameCtr.h"
#include "run/tutorial/TutorialManager.h"

namespace content {

void BuildTutorial(SceneParts& scene) {
    StepBuilder steps(scene);
    AddPipeLessons(scene, steps);
    AddBuildingLessons(scene, steps);
    AddMenuLessons(scene, steps);

    // The first step of each chapter's lesson hides the pause button.
    UIGameCtr& hud = *scene.hud;
    TutorialManager::onTutorialStepCompleted.Add(&hud, [&hud](TutorialStepID step) {
        if (step == TutorialStepID::Start_Attack || step == TutorialStepID::Start_Attack2) hud.ShowPauseButton();
    });
}

}  // namespace content
