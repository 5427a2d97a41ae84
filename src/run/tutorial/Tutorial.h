#pragma once

#include <initializer_list>

#include "run/tutorial/TutorialStepID.h"

// What the rest of the game asks of the tutorial. All of it is safe in a scene that has none.
namespace Tutorial {

// Does nothing for a step that is done.
void Start(TutorialStepID step);
bool IsDone(TutorialStepID step);
// For a level's start. The bin stays locked until the second step is done, and only the end of the first starts that
// one. So a player who left between the two is let off it.
void UnlockBinAfterInterruption();

// A step stays the current one after it has completed, until the next one starts.
bool IsCurrent(TutorialStepID step);
// Current, and not yet completed.
bool IsRunning(TutorialStepID step);
bool IsCurrent(std::initializer_list<TutorialStepID> steps);
void CompleteIfCurrent(TutorialStepID step);
// Completes at most one, even when that starts another of them.
void CompleteIfCurrent(std::initializer_list<TutorialStepID> steps);

}  // namespace Tutorial
