#pragma once

#include <array>
#include <utility>

#include "data/FeatureKey.h"
#include "data/HeroeType.h"

// Constants of the game's design.
namespace Define {

inline constexpr std::array heroOnlyLevels{1, 2};
inline constexpr int LIMIT_NUMBER_SKILL = 6;

// How many level starts each feature asks for.
inline constexpr std::array FeatureUnlockByTime{
    std::pair{FeatureKey::DeckBuilder, 1},
    std::pair{FeatureKey::Equipment, 2},
    std::pair{FeatureKey::Talent, 3},
};

// The first cards on a new player's conveyor.
inline constexpr auto heroesInTutorial = [] {
    using enum HeroeType;
    return std::array{Ninja,           Archer, IceWitch, Ninja,    LightningMaster, Archer,          Ninja, Archer,
                      LightningMaster, Archer, Ninja,    IceWitch, Archer,          LightningMaster, Archer};
}();

// -1 for a feature that is never unlocked this way.
constexpr int GetSessionsRequiredForFeature(FeatureKey feature) {
    for (const auto& [key, sessions] : FeatureUnlockByTime) {
        if (key == feature) return sessions;
    }
    return -1;
}

}  // namespace Define
