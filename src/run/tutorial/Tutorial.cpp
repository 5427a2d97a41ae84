/*
 * Forwards the game's questions and requests to the one tutorial manager. Saved progress is read
 * through static calls, which need no manager. Whatever concerns the current step looks the
 * manager up afresh and answers no without one.
 */
#include "run/tutorial/Tutorial.h"

#include <algorithm>

#include "run/tutorial/TutorialManager.h"

namespace Tutorial {

void Start(TutorialStepID step) {
    if (const auto manager = TutorialManager::instance()) manager->SetTutorial(step);
}

bool IsDone(TutorialStepID step) {
    return TutorialManager::CheckCompleteTutorial(step);
}

void UnlockBinAfterInterruption() {
    if (IsDone(TutorialStepID::Tutorial_Begin) && !IsDone(TutorialStepID::Pick_Pipe_1)) {
        TutorialManager::SaveTutorial(static_cast<int>(TutorialStepID::Pick_Pipe_1));
    }
}

bool IsCurrent(TutorialStepID step) {
    const auto manager = TutorialManager::instance();
    return manager && manager->CurrentStepID() == step;
}

bool IsRunning(TutorialStepID step) {
    return IsCurrent(step) && TutorialManager::instance()->IsStepActive();
}

bool IsCurrent(std::initializer_list<TutorialStepID> steps) {
    return std::ranges::any_of(steps, [](TutorialStepID step) { return IsCurrent(step); });
}

void CompleteIfCurrent(TutorialStepID step) {
    CompleteIfCurrent({step});
}

void CompleteIfCurrent(std::initializer_list<TutorialStepID> steps) {
    // A yes from IsCurrent proves that both the manager and its current step exist, so neither
    // dereference can meet null.
    if (IsCurrent(steps))
        TutorialManager::instance()->CompleteCurrentStep(*TutorialManager::instance()->CurrentStepID());
}

}  // namespace Tutorial
