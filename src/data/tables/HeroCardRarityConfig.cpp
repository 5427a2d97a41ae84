/*
 * Picks the odds for a new card; the reference returned points into this config and lives no
 * longer than it.
 */
#include "data/tables/HeroCardRarityConfig.h"

using TemplateSystems::TypeRarityHero;

const HeroCardRarityConfig::Chances& HeroCardRarityConfig::ChancesFor(TypeRarityHero highestOnBelt) const {
    switch (highestOnBelt) {
        case TypeRarityHero::Rare:
            return rareChance;
        case TypeRarityHero::Epic:
            return epicChance;
        case TypeRarityHero::Legendary:
            return legendaryChance;
        case TypeRarityHero::Godlike:
            return godlikeChance;
        // A rarity without its own case gets the default odds.
        default:
            return defaultChance;
    }
}
