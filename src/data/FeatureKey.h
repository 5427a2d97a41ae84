#pragma once

// The parts of the menu that can be locked.
enum class FeatureKey { None, DeckBuilder, Equipment, Talent };
