#pragma once

#include "engine/core/Shared.h"

namespace Corvex {
struct CharactersDatabase;
namespace Upgrades {
struct UpgradesDatabase;
}
}  // namespace Corvex

namespace content {

// A record for every kind of hero.
engine::Shared<Corvex::CharactersDatabase> Champions();
// The weapons they carry, with a stage for each rarity.
engine::Shared<Corvex::Upgrades::UpgradesDatabase> WeaponUpgrades();

}  // namespace content
