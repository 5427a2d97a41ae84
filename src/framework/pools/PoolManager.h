#pragma once

#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Corvex {

class Pool;

// Makes and counts the objects of every pool, and keeps the pools that are known by name.
class PoolManager : public engine::Component {
public:
    // The pools that fill as soon as the manager wakes.
    engine::List<engine::Shared<Pool>> poolsList;
    // The parent of pooled objects whose pool names none.
    engine::Ref<engine::Object> objectsContainer;

    static void InitSingletone(engine::Ref<PoolManager> manager = nullptr);

    static engine::Object& SpawnObject(const engine::Prefab& prefab, engine::Ref<engine::Object> parent);
    static int SpawnedObjectsAmount() { return (*instance)->spawnedObjectAmount; }
    static engine::Ref<engine::Object> ObjectsContainer();

    static bool PoolExists(std::string_view name);
    static engine::Shared<Pool> GetPoolByName(std::string_view name);
    // Registers and fills the pool. When the name is taken, the pool that has it is returned instead.
    static engine::Shared<Pool> AddPool(engine::Shared<Pool> pool);
    static void DestroyPool(engine::Shared<Pool> pool);
    // Takes back the objects of every registered pool.
    static void Unload();

    void RemoveAllNullObjects();
    bool IsAllPrefabsAssignedAtPool(int poolIndex) const;
    void RecalculateWeightsAtPool(int poolIndex);

private:
    void Wake() override { InitSingletone(this); }

    static inline engine::Static<engine::Ref<PoolManager>> instance;
    int spawnedObjectAmount = 0;
};

}  // namespace Corvex
