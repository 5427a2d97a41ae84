#pragma once

#include <fmt/format.h>

#include <string>

#include "data/CardEnums.h"
#include "data/TroopType.h"
#include "engine/core/Shared.h"

namespace Corvex {
struct SkillData;
}

// A hero card in the player's collection, or a hero or skill card on the conveyor, which is never saved.
struct HeroCardData {
    // The id of a troop type's card in the collection: "01".
    static std::string IdOf(TroopType type) { return fmt::format("{:02}", static_cast<int>(type)); }

    std::string Id;
    TroopType HeroType = TroopType::None;
    TemplateSystems::TypeRarityHero RarityType = TemplateSystems::TypeRarityHero::Common;
    int Level = 0;  // from 1 in the collection
    TemplateSystems::CardState CardState = TemplateSystems::CardState::Build;
    int Quantity = 0;  // spare copies, spent on upgrades
    bool IsNew = false;
    TemplateSystems::TypeCard CardType = TemplateSystems::TypeCard::Hero;
    engine::Shared<Corvex::SkillData> SkillData;
};
