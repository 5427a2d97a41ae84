#include "run/tutorial/TutorialDirector.h"

#include "engine/scene/Object.h"
#include "framework/screens/UIManager.h"
#include "run/tutorial/TutorialGuide.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStepController.h"

using namespace engine;

void TutorialDirector::Wake() {
    manager = Owner().Get<TutorialManager>();
}

void TutorialDirector::LateUpdate() {
    if (manager->IsStepActive() || !ClearCompletedStep()) return;
    for (const Lesson& lesson : lessons) {
        if (!manager->IsStepActive() && lesson.isDue()) Continue(lesson);
    }
}

bool TutorialDirector::ClearCompletedStep() {
    const Ref<TutorialStepController> step = manager->CurrentStepController();
    if (!step || !step->Owner().IsActive()) return true;
    if (step->Owner().Get<TutorialGuide>()->IsWaiting()) return false;
    manager->HideAll();
    return true;
}

void TutorialDirector::Continue(const Lesson& lesson) {
    for (int number = static_cast<int>(lesson.first); number <= static_cast<int>(lesson.last); ++number) {
        if (TutorialManager::GetTutorial(number) == 0) return manager->SetTutorial(static_cast<TutorialStepID>(number));
    }
}

void TutorialDirector::LeaveLevel() {
    const Ref<TutorialStepController> step = manager->CurrentStepController();
    // The very first step has just been started by the new level.
    if (!step || (step->GetStepID() == TutorialStepID::Tutorial_Begin && step->IsStepActive())) return;
    if (step->Owner().Get<TutorialGuide>()->screen == UISystems::GameState::GAME) manager->ForgetCurrentStep();
}
