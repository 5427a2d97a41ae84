#pragma once

#include "data/tables/RarityTypeColors.h"
#include "engine/core/Shared.h"

namespace Corvex {
class ConfigElemental;
}

// How tiers, rarities and elements are told apart on the screen.
namespace content {

engine::Shared<RarityTypeColors> EquipmentColorTable();
engine::Shared<RarityTypeColorsHero> CardColorTable();
engine::Shared<Corvex::ConfigElemental> ElementTable();

}  // namespace content
