/*
 * Builds a lookup from weapon type to upgrade table and answers queries from it. The lookup is
 * static, so queries need no instance but find nothing until Initialise has run.
 */
#include "combat/heroes/UpgradesController.h"

#include "engine/core/EnumName.h"

namespace Corvex {

void UpgradesController::Initialise() {
    *activeUpgrades = upgradesDatabase->Upgrades();
    activeUpgradesLink->clear();
    for (const Table& table : *activeUpgrades) {
        // A skipped duplicate is never initialised, though it stays in activeUpgrades.
        if (activeUpgradesLink->contains(table->UpgradeType())) continue;
        table->Initialise();
        activeUpgradesLink->emplace(table->UpgradeType(), table);
    }
}

UpgradesController::Table UpgradesController::GetUpgradeByType(WeaponType type) {
    const auto found = activeUpgradesLink->find(type);
    if (found != activeUpgradesLink->end()) return found->second;
    LOG_ERROR("[Perks]: Upgrade with type {} isn't registered!", engine::EnumName(type));
    return nullptr;
}

}  // namespace Corvex
