#pragma once

#include <optional>

#include "run/tutorial/TutorialCue.h"

// Every chapter starts on an empty board, and a newcomer who went straight from the castle to the fight would lose the
// second one in its first wave. So the hand shows one simple line first.
namespace content {

// Turns the opening offer, a house and two straights, so that it makes a line. Only while the board is empty.
void OfferStarterLine();
// The next piece of that line. Nothing once it is laid, or when the player has gone another way.
std::optional<TutorialCue> StarterLineCue();

}  // namespace content
