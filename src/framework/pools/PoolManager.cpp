/*
 * Keeps one shared manager through which pools create their objects and can be found by name. The
 * first call to InitSingletone picks the manager and fills its listed pools; later calls do
 * nothing while it lives. Lookups answer null or false without a manager, whereas AddPool needs
 * one unless it finds a namesake.
 */
#include "framework/pools/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "framework/pools/Pool.h"

using namespace engine;

namespace Corvex {

void PoolManager::InitSingletone(Ref<PoolManager> manager) {
    if (*instance) return;
    *instance = manager ? manager : FindFirst<PoolManager>();
    if (!*instance) {
        LOG_ERROR("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return;
    }
    // The instance must be set before this, because filling a pool comes back here through
    // SpawnObject. The loop walks a copy, so pools registered meanwhile can't disturb it.
    for (const Shared<Pool>& pool : List((*instance)->poolsList)) pool->Initialize();
}

Object& PoolManager::SpawnObject(const Prefab& prefab, Ref<Object> parent) {
    InitSingletone();
    ++(*instance)->spawnedObjectAmount;
    return Instantiate(prefab, {.parent = parent});
}

Ref<Object> PoolManager::ObjectsContainer() {
    return *instance ? (*instance)->objectsContainer : nullptr;
}

bool PoolManager::PoolExists(std::string_view name) {
    return static_cast<bool>(GetPoolByName(name));
}

Shared<Pool> PoolManager::GetPoolByName(std::string_view name) {
    if (!*instance) return nullptr;
    return (*instance)->poolsList.Find([name](const Shared<Pool>& pool) { return pool->Name() == name; });
}

// The pool is listed before it is filled, so code that runs while its objects are made can already
// find it by name.
Shared<Pool> PoolManager::AddPool(Shared<Pool> pool) {
    if (const Shared<Pool> namesake = GetPoolByName(pool->Name())) return namesake;
    (*instance)->poolsList.Add(pool);
    pool->Initialize();
    return pool;
}

void PoolManager::DestroyPool(Shared<Pool> pool) {
    pool->Clear();
    if (*instance) (*instance)->poolsList.Remove(pool);
}

void PoolManager::Unload() {
    if (!*instance) return;
    for (const Shared<Pool>& pool : List((*instance)->poolsList)) pool->ReturnToPoolEverything(true);
}

void PoolManager::RemoveAllNullObjects() {
    for (const Shared<Pool>& pool : poolsList) pool->DeleteAllNullRefsInSpawnedObjects();
}

bool PoolManager::IsAllPrefabsAssignedAtPool(int poolIndex) const {
    return poolsList[poolIndex]->IsAllPrefabsAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int poolIndex) {
    poolsList[poolIndex]->RecalculateWeights();
}

}  // namespace Corvex
