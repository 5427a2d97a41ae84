/*
 * Hands out inactive copies of prefabs and makes more when none is free and the settings allow it.
 * Requests end in Take, which fills the pool if needed, searches one prefab's list with FindFree,
 * falls back to AddObject, and lets the request place and switch the object. No separate record of
 * free objects exists: the active state alone decides, so switching an object off anywhere makes
 * it available again. Creation goes through PoolManager, which also numbers the objects.
 */
#include "framework/pools/Pool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/Singletons.h"
#include "framework/pools/PoolManager.h"

using namespace engine;

namespace Corvex {
namespace {

// An object's name tells whether the pool had to grow for it, which helps to choose pool sizes.
constexpr std::string_view kPlannedSuffix = " ";
constexpr std::string_view kExtraSuffix = " e";
constexpr int kWeightTotal = 100;

}  // namespace

// The name is read from settings, not from builder, which has been moved from by then. That relies
// on settings being declared before isRuntimeCreated. The flag records whether the name was
// registered at this moment and isn't updated later.
Pool::Pool(PoolSettings builder)
    : settings(std::move(builder)), isRuntimeCreated(!PoolManager::PoolExists(settings.name)) {
    lists.resize(IsSingle() ? 1 : settings.multiPoolPrefabsList.size());
}

Ref<Object> Pool::ObjectsContainer() const {
    return settings.objectsContainer ? settings.objectsContainer : PoolManager::ObjectsContainer();
}

// The size applies to each prefab: a multi-type pool with 3 prefabs and size 10 makes 30 objects.
// A single-type pool without a prefab stays uninitialised, so every later call tries again and
// logs again. A multi-type pool counts as done even when some prefabs are missing.
void Pool::Initialize() {
    if (inited) return;
    for (int list = 0; list < lists.Count(); ++list) {
        if (!PrefabOf(list)) {
            LOG_ERROR("[PoolManager] There's no attached prefab at pool: \"{}\"", Name());
            continue;
        }
        for (int i = 0; i < settings.size; ++i) AddObject(list, kPlannedSuffix);
    }
    inited = !IsSingle() || IsAllPrefabsAssigned();
}

Ref<Object> Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject));
}

Ref<Object> Pool::GetPooledObject(Vec3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject).SetPosition(position));
}

Ref<Object> Pool::GetPooledObject(const PooledObjectSettings& request) {
    if (lists.empty()) return nullptr;
    return Take(IsSingle() ? 0 : DrawList(), request);
}

Ref<Object> Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true));
}

Ref<Object> Pool::GetHierarchyPooledObject(Vec3 position, bool activateObject) {
    return GetPooledObject(PooledObjectSettings(activateObject, true).SetPosition(position));
}

// An index of -1 leaves the choice of prefab to the usual weighted draw.
Ref<Object> Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& request) {
    return index == -1 ? GetPooledObject(request) : Take(index, request);
}

// Switching the object off is what makes it free. Nothing checks that it belongs to this pool.
void Pool::ReturnToPool(Ref<Object> object, bool resetParent) {
    if (!object) return;
    if (resetParent) object->SetParent(ObjectsContainer());
    object->SetActive(false);
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    for (const Ref<Object>& object : AllObjects()) ReturnToPool(object, resetParrent);
}

void Pool::Clear() {
    for (const Ref<Object>& object : AllObjects()) object->Destroy();
    for (Objects& list : lists) list.clear();
    OnPoolCleared();
}

void Pool::CreatePoolObjects(int count) {
    while (PooledObjects().Count() < count) AddObject(0, kPlannedSuffix);
}

void Pool::Reserve(int count) {
    Initialize();
    // A pool that may not grow keeps the size it was given.
    if (!settings.autoSizeIncrement) return;
    // The size only ever goes up. With a size of 20, Reserve(50) adds 30 objects to the first 20,
    // while Reserve(5) adds none to a full pool.
    settings.size = std::max(settings.size, count);
    CreatePoolObjects(settings.size);
}

void Pool::ResetParrents() {
    for (const Ref<Object>& object : AllObjects()) object->SetParent(ObjectsContainer());
}

void Pool::DeleteAllNullRefsInSpawnedObjects() {
    for (Objects& list : lists) list.RemoveAll([](const Ref<Object>& object) { return !object; });
}

bool Pool::IsAllPrefabsAssigned() const {
    for (int list = 0; list < lists.Count(); ++list) {
        if (!PrefabOf(list)) return false;
    }
    return true;
}

void Pool::RecalculateWeights() {
    int remainder = kWeightTotal;
    int unlocked = 0;
    for (const MultiPoolPrefab& entry : settings.multiPoolPrefabsList) {
        if (entry.isWeightLocked) {
            remainder -= entry.weight;
        } else {
            ++unlocked;
        }
    }
    for (MultiPoolPrefab& entry : settings.multiPoolPrefabsList) {
        if (entry.isWeightLocked) continue;
        // Dividing what is left by the entries still to come spreads the rounding. With 30 locked
        // and three others, 70 / 3 gives 23, 47 / 2 gives 23 and the last gets 24, which makes 100
        // in total. Locked weights above 100 leave the others at 0. The divisor can't reach zero
        // here, as each unlocked entry was counted above.
        entry.weight = std::max(remainder, 0) / unlocked--;
        remainder -= entry.weight;
    }
}

void Pool::WarnOfMissingComponent(const std::type_info& type) const {
    LOG_ERROR("There's no attached component of type: {} on prefab at pool called: {}", FullTypeName(type), Name());
}

const Prefab& Pool::PrefabOf(int list) const {
    return IsSingle() ? settings.singlePoolPrefab : MultiPoolPrefabByIndex(list).prefab;
}

// SpawnObject raises the counter first, so the number in the name is this object's own. The object
// is already inactive when the subclass hook sees it.
Object& Pool::MakeObject(int list, std::string_view suffix) {
    Object& object = PoolManager::SpawnObject(PrefabOf(list), ObjectsContainer());
    object.SetName(fmt::format("{}{}{}", object.Name(), suffix, PoolManager::SpawnedObjectsAmount()));
    object.SetActive(false);
    if (IsSingle()) {
        InitGenericSingleObject(object);
    } else {
        InitGenericMultiObject(list, object);
    }
    return object;
}

Object& Pool::AddObject(int list, std::string_view suffix) {
    Object& object = MakeObject(list, suffix);
    lists[list].Add(object);
    return object;
}

// In a single-type pool, an entry whose object was destroyed is refilled in place, so the list
// keeps its length and order. A multi-type pool skips such entries. The loop goes by index and
// reads the count afresh, so it stays valid if making an object adds to the list.
Ref<Object> Pool::FindFree(int list, const PooledObjectSettings& request) {
    for (int i = 0; i < lists[list].Count(); ++i) {
        Ref<Object> object = lists[list][i];
        if (!object && IsSingle()) {
            object = MakeObject(list, kPlannedSuffix);
            lists[list][i] = object;
        }
        if (object && !request.IsInUse(*object) && !object->IsBeingDestroyed()) return object;
    }
    return nullptr;
}

Ref<Object> Pool::Take(int list, const PooledObjectSettings& request) {
    Initialize();
    if (!PrefabOf(list)) return nullptr;
    Ref<Object> object = FindFree(list, request);
    if (!object && settings.autoSizeIncrement) object = AddObject(list, kExtraSuffix);
    if (object) request.ApplyTo(*object);
    return object;
}

// Picks the first list whose running sum reaches the draw. With weights 50, 30 and 20, a draw of
// 65 passes 50 and stops at 80, which is list 1. A weight of 0 can't be the first to reach a draw.
// If all weights are 0, the loop finds nothing, and the error is logged before list 0 is used.
int Pool::DrawList() const {
    int total = 0;
    for (const MultiPoolPrefab& entry : settings.multiPoolPrefabsList) total += entry.weight;
    const int draw = Random::Range(1, std::max(total, 1) + 1);
    int runningSum = 0;
    for (int list = 0; list < lists.Count(); ++list) {
        runningSum += MultiPoolPrefabByIndex(list).weight;
        if (runningSum >= draw) return list;
    }
    LOG_ERROR("[Pool Manager] Random value({}) is out of weights sum range at pool: \"{}\"", draw, Name());
    return 0;
}

// A copy without the destroyed ones, since switching or moving an object runs hooks that may take from the pool.
Pool::Objects Pool::AllObjects() const {
    Objects all;
    for (const Objects& list : lists) all.AddAll(list.Where([](const Ref<Object>& object) { return bool(object); }));
    return all;
}

// The pool isn't registered with PoolManager, so lookups by name and PoolManager::Unload don't
// reach it unless it is passed to AddPool.
Shared<Pool> MakeGrowingPool(const Prefab& prefab, int size) {
    return MakeShared<Pool>(
        PoolSettings{.name = prefab ? prefab.Name() : "", .singlePoolPrefab = prefab, .size = size});
}

}  // namespace Corvex
