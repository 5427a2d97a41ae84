#pragma once

#include <map>

#include "combat/heroes/Upgrades.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace Corvex {

// Lets any weapon find its table of upgrades by its type.
class UpgradesController : public engine::Component {
public:
    using Table = engine::Shared<Upgrades::BaseUpgrade>;

    engine::Shared<Upgrades::UpgradesDatabase> upgradesDatabase;

    // Replaces whatever was registered. Of two tables for one type, the first counts.
    void Initialise();

    static const engine::List<Table>& ActiveUpgrades() { return *activeUpgrades; }
    // Null, with an error in the log, for a type that has no table.
    static Table GetUpgradeByType(WeaponType type);
    // Also null when the table is of another class.
    template <class T>
    static engine::Shared<T> GetUpgrade(WeaponType type) {
        return GetUpgradeByType(type).As<T>();
    }

private:
    static inline engine::Static<engine::List<Table>> activeUpgrades;
    static inline engine::Static<std::map<WeaponType, Table>> activeUpgradesLink;
};

}  // namespace Corvex
