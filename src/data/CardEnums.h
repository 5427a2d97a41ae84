#pragma once

// These numbers are saved: add new values at the end only.
namespace TemplateSystems {

enum class TypeRarityHero { Common, Rare, Epic, Legendary, Godlike };

enum class CardState {
    Build,      // in the deck
    Available,  // owned, but not in the deck
    Lock,
    WaitReplace,
};

enum class TypeCard { Hero, Skill };

}  // namespace TemplateSystems
