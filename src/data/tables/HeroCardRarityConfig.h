#pragma once

#include <array>

#include "data/CardEnums.h"

// The odds, in percent, of each rarity for a new conveyor card. They depend on the highest rarity on the belt.
struct HeroCardRarityConfig {
    // By the rarity drawn, from Common to Godlike.
    using Chances = std::array<int, 5>;

    const Chances& ChancesFor(TemplateSystems::TypeRarityHero highestOnBelt) const;

    Chances defaultChance{100, 0, 0, 0, 0};
    Chances rareChance{80, 20, 0, 0, 0};
    Chances epicChance{70, 25, 5, 0, 0};
    Chances legendaryChance{60, 25, 10, 5, 0};
    Chances godlikeChance{60, 25, 10, 5, 0};
};
