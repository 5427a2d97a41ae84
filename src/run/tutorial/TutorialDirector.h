#pragma once

#include <functional>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "run/tutorial/TutorialStepID.h"

class TutorialManager;

// Starts the steps that wait for the right moment rather than for one event, and clears away those that are over.
// It shares the manager's object.
class TutorialDirector : public engine::Component {
public:
    // Whenever it is due and no step is under way, a lesson goes on from its first step that is not done, once the
    // player can finish that step. So one that was broken off by quitting, or by another lesson, is taken up again.
    struct Lesson {
        TutorialStepID first;
        TutorialStepID last;
        std::function<bool()> isDue;
    };

    engine::List<Lesson> lessons;

private:
    void Wake() override;
    void LateUpdate() override;
    // A step that waits for another screen, or for the player to be able to do it, lets other lessons by.
    bool IsUnderWay() const;
    // False while the completed step still has something to show.
    bool ClearCompletedStep();
    void Continue(const Lesson& lesson);

    engine::Ref<TutorialManager> manager;
};
