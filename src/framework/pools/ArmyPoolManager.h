#pragma once

#include <string>
#include <string_view>

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "framework/NameHash.h"
#include "framework/pools/UnitRegistry.h"

namespace Corvex {

struct ArmyPoolCase {
    std::string name{};
    engine::Prefab armyPrefab{};
    int poolSize = 20;
    bool autoSizeIncrement = true;
};

// The pools of the pipe soldiers, by the name of their kind. An unknown name spawns nothing and is ignored on return.
class ArmyPoolManager : public engine::Component {
public:
    engine::List<ArmyPoolCase> armyPoolCases;

    // Makes this the registry that the static operations use.
    void Initialise() {
        *armyPoolManager = this;
        for (const ArmyPoolCase& kind : armyPoolCases) {
            armyPoolLink.Add(kind.name, kind.armyPrefab, kind.poolSize, kind.autoSizeIncrement);
        }
    }

    static engine::Ref<engine::Object> SpawnArmy(int nameHash, engine::Vec3 position, engine::Quat rotation) {
        return *armyPoolManager ? Link().Spawn(nameHash, position, rotation) : nullptr;
    }
    static engine::Ref<engine::Object> SpawnArmy(std::string_view name, engine::Vec3 position, engine::Quat rotation) {
        return SpawnArmy(GetHash(name), position, rotation);
    }
    static void ReturnArmyToPool(engine::Ref<engine::Object> army, int nameHash) {
        if (*armyPoolManager) Link().Return(army, nameHash);
    }
    static void ReturnArmyToPool(engine::Ref<engine::Object> army, std::string_view name) {
        ReturnArmyToPool(army, GetHash(name));
    }
    static void Unload() {
        if (*armyPoolManager) Link().ReturnEverything();
    }
    // Makes the first block of every kind, which is otherwise made when the first of a kind is recruited in a fight.
    static void Fill() {
        if (*armyPoolManager) Link().Fill();
    }
    static constexpr int GetHash(std::string_view name) { return NameHash(name); }

private:
    static UnitRegistry& Link() { return (*armyPoolManager)->armyPoolLink; }

    static inline engine::Static<engine::Ref<ArmyPoolManager>> armyPoolManager;
    UnitRegistry armyPoolLink;
};

}  // namespace Corvex
