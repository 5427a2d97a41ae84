#pragma once

#include <optional>

#include "data/PlayerPrefsManager.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "run/tutorial/TutorialStepID.h"

// Keeps track of the tutorial's current step, and saves each one that is completed.
class TutorialManager : public engine::Component {
public:
    static engine::Ref<TutorialManager> instance() { return *first; }
    static bool CheckCompleteTutorial(TutorialStepID id) {
        return UISystems::PlayerPrefsManager::GetTutorial(static_cast<int>(id)) == 1;
    }

    std::optional<TutorialStepID> CurrentStepID() const { return currentStep; }
    void SetTutorial(TutorialStepID id) {
        if (!CheckCompleteTutorial(id)) currentStep = id;
    }
    void CompleteCurrentStep(TutorialStepID id) {
        if (currentStep == id) UISystems::PlayerPrefsManager::SaveTutorial(static_cast<int>(id));
    }

private:
    void Wake() override {
        if (!*first) *first = this;
    }

    static inline engine::Static<engine::Ref<TutorialManager>> first;
    std::optional<TutorialStepID> currentStep;
};
