#pragma once

#include <vector>

#include "engine/core/Ref.h"

class CombatUnit;
class TowerBehavior;

namespace playtest {

class Driver;

// A fight in the shipped scene that never ends. Zombies and soldiers are the game's own and follow its rules, but
// whoever falls is replaced at once, and the base and its twelve towers have health enough to stand throughout.
class StagedBattle {
public:
    // Launches the game, opens a level and starts its fight.
    StagedBattle(Driver& driver, int units);

    // Replaces the fallen. Call it before each frame. The armies take some seconds to reach their full strength.
    void Reinforce();

    // By the level's own lists. Bodies that still lie on the field are not counted.
    int LiveUnits() const;
    int ZombiesKilled() const { return zombies.Killed(); }
    int SoldiersKilled() const { return soldiers.Killed(); }
    int TowersWithEnemyInRange() const;

private:
    struct Side {
        int strength = 0;
        int sent = 0;
        std::vector<engine::Ref<CombatUnit>> living{};

        int Killed() const { return sent - static_cast<int>(living.size()); }
    };
    // Puts a side's unit of that number on the field.
    using Sender = engine::Ref<CombatUnit> (*)(int number);

    void RaiseTowers();
    void Reinforce(Side& side, Sender send) const;

    Side zombies;
    Side soldiers;
    int frames = 0;
    std::vector<engine::Ref<TowerBehavior>> towers;
};

}  // namespace playtest
