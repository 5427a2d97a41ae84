#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "run/tutorial/TutorialStepID.h"

namespace engine {
class Image;
}

class TutorialStep;
class TutorialStepController;

// Starts the tutorial's steps, saves each one that is completed and follows the chains between them.
class TutorialManager : public engine::Component {
public:
    // Indexed by the steps' numbers.
    engine::List<engine::Ref<TutorialStep>> _listTutorial;
    // Stops every touch while a step's cut-out closes in.
    engine::Ref<engine::Image> _lockObj;

    static inline engine::StaticEvent<TutorialStepID> onTutorialStepStarted;
    // Raised once the step is saved, and before its successor starts.
    static inline engine::StaticEvent<TutorialStepID> onTutorialStepCompleted;

    static engine::Ref<TutorialManager> instance() { return *first; }
    // 1 for a step that is done.
    static int GetTutorial(int id);
    static void SaveTutorial(int id);
    static bool CheckCompleteTutorial(TutorialStepID id) { return GetTutorial(static_cast<int>(id)) == 1; }

    // A step stays the current one after it has completed, until the next one starts.
    engine::Ref<TutorialStepController> CurrentStepController() const { return currentStepController; }
    std::optional<TutorialStepID> CurrentStepID() const;
    // Whether the current step still waits for the player.
    bool IsStepActive() const;
    // Whether the current step is up on the screen.
    bool IsStepOnScreen() const;

    // Does nothing for a step that is done or already under way. One that the player cannot finish yet waits.
    void SetTutorial(TutorialStepID id);
    engine::Routine DelaySetTutorial(TutorialStepID id, float seconds);
    void CompleteCurrentStep(TutorialStepID id);
    // Takes the current step off the screen without saving it, and leaves none current.
    void ForgetCurrentStep();
    void HideAll();
    // Closes the tutorial and resumes the game, unless that step is done.
    void HideAllTutorials(TutorialStepID id);

private:
    void Wake() override;
    void OnDestroy() override;
    void Begin(TutorialStep& step, TutorialStepID id);
    void OnStepCompleted(TutorialStepID id);
    void SetLocked(bool locked);

    static inline engine::Static<engine::Ref<TutorialManager>> first;
    engine::Ref<TutorialStepController> currentStepController;
};
