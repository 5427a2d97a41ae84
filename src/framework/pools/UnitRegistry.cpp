/*
 * Finds a unit's pool by the hash of its kind and tells the unit about its life in the pool. Spawn
 * takes a placed, active object and then notifies it; Return notifies it first and then switches
 * it off. The same pools are held in a list for work on all of them and in a map for lookups.
 */
#include "framework/pools/UnitRegistry.h"

#include "framework/NameHash.h"
#include "framework/pools/IPoolable.h"
#include "framework/pools/Pool.h"

using namespace engine;

namespace Corvex {
namespace {

// Tells each unit that it has been made.
class UnitPool : public Pool {
public:
    using Pool::Pool;

private:
    // Called for every unit the pool makes, including extras added during play and replacements
    // for destroyed ones.
    void InitGenericSingleObject(Object& unit) override {
        if (const Ref<IPoolable> poolable = unit.Get<IPoolable>()) poolable->OnPooled();
    }
};

}  // namespace

void UnitRegistry::Add(const std::string& name, const Prefab& prefab, int poolSize, bool autoSizeIncrement) {
    // The check is on the hash, so the first kind added under a hash keeps it, and its size and
    // prefab stay unchanged.
    if (!prefab || Find(NameHash(name))) return;
    pools.Add(MakeShared<UnitPool>(PoolSettings{
        .name = name, .singlePoolPrefab = prefab, .size = poolSize, .autoSizeIncrement = autoSizeIncrement}));
    link[NameHash(name)] = pools.back();
}

Ref<Object> UnitRegistry::Spawn(int nameHash, Vec3 position, Quat rotation) {
    const Shared<Pool> pool = Find(nameHash);
    if (!pool) return nullptr;
    const Ref<Object> unit = pool->GetPooledObject(PooledObjectSettings().SetPosition(position).SetRotation(rotation));
    if (!unit) return nullptr;
    // By now the unit is in position and active, so its hook can rely on both.
    if (const Ref<IPoolable> poolable = unit->Get<IPoolable>()) poolable->OnSpawnFromPool();
    return unit;
}

void UnitRegistry::Return(Ref<Object> unit, int nameHash) {
    const Shared<Pool> pool = Find(nameHash);
    if (!pool || !unit) return;
    // Must come before the pool switches the unit off, so the hook runs ahead of that change.
    if (const Ref<IPoolable> poolable = unit->Get<IPoolable>()) poolable->OnReturnToPool();
    pool->ReturnToPool(unit);
}

void UnitRegistry::ReturnEverything() {
    for (const Shared<Pool>& pool : pools) pool->ReturnToPoolEverything(true);
}

void UnitRegistry::Fill() {
    for (const Shared<Pool>& pool : pools) pool->Initialize();
}

void UnitRegistry::Reserve(int nameHash, int count) {
    if (const Shared<Pool> pool = Find(nameHash)) pool->Reserve(count);
}

Shared<Pool> UnitRegistry::Find(int nameHash) const {
    const auto found = link.find(nameHash);
    return found == link.end() ? nullptr : found->second;
}

}  // namespace Corvex
