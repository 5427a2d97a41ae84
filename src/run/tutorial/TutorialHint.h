#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "run/tutorial/TutorialCue.h"

// Words said once in a player's life, the first time that what they explain happens, for as long as it goes on and a
// few seconds at most. A guide on the same object shows them. The store remembers that they have been said, so that
// a relaunch does not say them again.
class TutorialHint : public engine::Component {
public:
    std::string shownKey;
    std::string text;
    // Whether what they explain has just happened, or is happening now.
    std::function<bool()> isDue;
    // Whether it still goes on. Optional: without it they stay up for `seconds`.
    std::function<bool()> goesOn;
    float seconds = 7;

    bool WasShown() const;
    // Another part of the game may say the same itself.
    void MarkShown() const;
    bool IsShowing() const { return shownUntil >= 0; }
    std::optional<TutorialCue> Cue() const;

private:
    void LateUpdate() override;

    double shownUntil = -1;
};
