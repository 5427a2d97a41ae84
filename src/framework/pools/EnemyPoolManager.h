#pragma once

#include <string>
#include <string_view>

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "framework/NameHash.h"
#include "framework/pools/UnitRegistry.h"

namespace Corvex {

struct EnemyPoolCase {
    std::string name{};
    engine::Prefab enemyPrefab{};
    int poolSize = 20;
    bool autoSizeIncrement = true;
};

// The pools of the zombies, by the name of their kind. An unknown name spawns nothing and is ignored on return.
class EnemyPoolManager : public engine::Component {
public:
    engine::List<EnemyPoolCase> enemyPoolCases;

    // Makes this the registry that the static operations use.
    void Initialise() {
        *enemyPoolManager = this;
        for (const EnemyPoolCase& kind : enemyPoolCases) {
            enemyPoolLink.Add(kind.name, kind.enemyPrefab, kind.poolSize, kind.autoSizeIncrement);
        }
    }

    static engine::Ref<engine::Object> SpawnEnemy(int nameHash, engine::Vec3 position, engine::Quat rotation) {
        return *enemyPoolManager ? Link().Spawn(nameHash, position, rotation) : nullptr;
    }
    static engine::Ref<engine::Object> SpawnEnemy(std::string_view name, engine::Vec3 position, engine::Quat rotation) {
        return SpawnEnemy(GetHash(name), position, rotation);
    }
    static void ReturnEnemyToPool(engine::Ref<engine::Object> enemy, int nameHash) {
        if (*enemyPoolManager) Link().Return(enemy, nameHash);
    }
    static void ReturnEnemyToPool(engine::Ref<engine::Object> enemy, std::string_view name) {
        ReturnEnemyToPool(enemy, GetHash(name));
    }
    static void Unload() {
        if (*enemyPoolManager) Link().ReturnEverything();
    }
    // Makes room for that many of a kind at once, so that a wave of them takes them all from the pool.
    static void Reserve(std::string_view name, int count) {
        if (*enemyPoolManager) Link().Reserve(GetHash(name), count);
    }
    static constexpr int GetHash(std::string_view name) { return NameHash(name); }

private:
    static UnitRegistry& Link() { return (*enemyPoolManager)->enemyPoolLink; }

    static inline engine::Static<engine::Ref<EnemyPoolManager>> enemyPoolManager;
    UnitRegistry enemyPoolLink;
};

}  // namespace Corvex
