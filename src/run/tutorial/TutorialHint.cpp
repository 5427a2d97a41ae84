/*
 * Opens a time window when its words first fall due, and closes it when the time runs out or
 * goesOn says no.
 */
#include "run/tutorial/TutorialHint.h"

#include "engine/core/Time.h"
#include "engine/store/Store.h"

using namespace engine;

bool TutorialHint::WasShown() const {
    return Store::GetInt(shownKey) != 0;
}

void TutorialHint::MarkShown() const {
    Store::SetInt(shownKey, 1);
}

std::optional<TutorialCue> TutorialHint::Cue() const {
    return IsShowing() ? std::optional(TutorialCue::Wait(text)) : std::nullopt;
}

void TutorialHint::LateUpdate() {
    if (IsShowing()) {
        if (Time::PreciseNow() >= shownUntil || (goesOn && !goesOn())) shownUntil = -1;
        return;
    }
    if (WasShown() || !isDue()) return;
    // Saved as the words appear, so quitting halfway still counts as shown.
    MarkShown();
    shownUntil = Time::PreciseNow() + seconds;
}
