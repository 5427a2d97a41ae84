#pragma once

#include "engine/scene/Component.h"

namespace UISystems {

// The entrances of the result screens.
class UIAnimator : public engine::Component {
public:
    engine::Ref<engine::Object> topRibbon;
    engine::Ref<engine::Object> levelCompleteTextContainer;
    // Each child is a slot, whose first child is the star.
    engine::Ref<engine::Object> starsContainer;
    engine::Ref<engine::Object> nextButton;
    // That of the game-over screen.
    engine::Ref<engine::Object> homeButton;

private:
    void Start() override;

    engine::Routine EnterLevelComplete(int starsCount);
    engine::Routine EnterGameover();

    float ribbonRestY = 0;
    engine::RoutineHandle entrance;
};

}  // namespace UISystems
