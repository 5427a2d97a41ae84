#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

struct HeroCardData;

namespace Corvex {
struct Character;
}

namespace Corvex::Combat {

// A hero that stands on the field.
class CharacterBehaviour : public engine::Component {
public:
    const engine::Shared<Character>& Data() const { return _characterData; }

    // No card upgrades a hero.
    bool CanUpgradeWithCard(const HeroCardData& /*cardData*/) const { return false; }
    void UpgradeHero(const HeroCardData& /*cardData*/) {}

private:
    engine::Shared<Character> _characterData;
};

}  // namespace Corvex::Combat
