/*
 * Decides once a frame, in LateUpdate, whether a lesson may go on. A step that is under way ends
 * the frame's work at once. Otherwise a completed one is cleared from the screen, and the due
 * lessons are tried in list order.
 */
#include "run/tutorial/TutorialDirector.h"

#include "engine/scene/Object.h"
#include "framework/screens/UIManager.h"
#include "run/tutorial/TutorialGuide.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStep.h"
#include "run/tutorial/TutorialStepController.h"

using namespace engine;

void TutorialDirector::Wake() {
    manager = Owner().Get<TutorialManager>();
}

void TutorialDirector::LateUpdate() {
    if (IsUnderWay() || !ClearCompletedStep()) return;
    for (const Lesson& lesson : lessons) {
        // Asked again for each lesson, because the one before may just have started a step.
        if (!IsUnderWay() && lesson.isDue()) Continue(lesson);
    }
}

bool TutorialDirector::IsUnderWay() const {
    const Ref<TutorialStepController> step = manager->CurrentStepController();
    if (!step || !step->IsStepActive()) return false;
    const Ref<TutorialStep> look = step->Owner().Get<TutorialStep>();
    return step->Owner().Get<TutorialGuide>()->screen == *UISystems::UIManager::gameState &&
           (!look->canBeFinished || look->canBeFinished());
}

bool TutorialDirector::ClearCompletedStep() {
    const Ref<TutorialStepController> step = manager->CurrentStepController();
    if (!step || step->IsStepActive() || !step->Owner().IsActive()) return true;
    if (step->Owner().Get<TutorialGuide>()->IsWaiting()) return false;
    manager->HideAll();
    return true;
}

void TutorialDirector::Continue(const Lesson& lesson) {
    for (int number = static_cast<int>(lesson.first); number <= static_cast<int>(lesson.last); ++number) {
        if (TutorialManager::GetTutorial(number) != 0) continue;
        const Ref<TutorialStep> step = manager->_listTutorial[number];
        if (!step || !step->canBeFinished || step->canBeFinished())
            manager->SetTutorial(static_cast<TutorialStepID>(number));
        // Only the first undone step counts: with 3 saved out of 3 to 5, step 4 is tried and 5 is
        // not, even if 4 must wait.
        return;
    }
}
