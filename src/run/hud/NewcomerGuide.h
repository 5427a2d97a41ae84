#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Corvex {
class UIElementGuide;
}

// Opens the two pages of the first guide once in a player's life, over the pause screen, when a build phase begins
// with the belt nearly full: cards that pile up are cards the player has not learned to use, and the pages say what
// they are for, where the wood comes from, and that the pause screen under them tells it all again. That happens in
// the first chapter, where the belt fills up, once its lessons are over; it never covers a lesson.
class NewcomerGuide : public engine::Component {
public:
    engine::Ref<Corvex::UIElementGuide> firstGuide;

    static constexpr std::string_view kShownKey = "GuideShown";
    static constexpr int kCardsThatPileUp = 8;
    // Long enough for a lesson that the phase brings to have begun.
    static constexpr float kDelaySeconds = 0.4f;

    static bool WasShown();
    static void MarkShown();

private:
    void Start() override;
    void OnBuildPhaseStart();
    engine::Routine OpenSoon();
    static bool IsNeeded();
};
