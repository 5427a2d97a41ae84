#pragma once

#include <string>

#include "data/CardEnums.h"
#include "data/ElementType.h"
#include "data/HeroeType.h"

namespace Corvex {

// One kind of hero. Each hero on the field has its own copy.
struct Character {
    const std::string& Id() const { return id; }
    HeroeType Type() const { return type; }
    TemplateSystems::TypeRarityHero RarityType() const { return rarityType; }
    ::ElementType ElementType() const { return elementType; }

    // Its id in the hero table.
    std::string id;
    HeroeType type = HeroeType::Main;
    TemplateSystems::TypeRarityHero rarityType = TemplateSystems::TypeRarityHero::Common;
    ::ElementType elementType = ::ElementType::None;
    // The share of damage added to its bullets.
    float AttackPower = 0;
};

}  // namespace Corvex
