#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "framework/pools/PoolSettings.h"

namespace Corvex {

// Copies of one prefab, or of several drawn by weight, that are reused in place of being destroyed. An object is
// free whenever it is inactive. A PoolManager must be awake before the first one is made.
class Pool {
public:
    using Objects = engine::List<engine::Ref<engine::Object>>;

    // Makes no objects yet.
    explicit Pool(PoolSettings builder);
    virtual ~Pool() = default;

    const std::string& Name() const { return settings.name; }
    engine::Ref<engine::Object> ObjectsContainer() const;
    bool IsRuntimeCreated() const { return isRuntimeCreated; }
    // A single-type pool's objects, in the order they were made.
    const Objects& PooledObjects() const { return lists[0]; }

    // Makes the first objects, once. Taking an object does this too.
    void Initialize();

    // Null when every object is in use and the pool may not grow.
    engine::Ref<engine::Object> GetPooledObject(bool activateObject = true);
    engine::Ref<engine::Object> GetPooledObject(engine::Vec3 position, bool activateObject = true);
    engine::Ref<engine::Object> GetPooledObject(const PooledObjectSettings& request);
    // These also count an object under an inactive parent as free.
    engine::Ref<engine::Object> GetHierarchyPooledObject(bool activateObject = true);
    engine::Ref<engine::Object> GetHierarchyPooledObject(engine::Vec3 position, bool activateObject = true);
    engine::Ref<engine::Object> GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& request);

    void ReturnToPool(engine::Ref<engine::Object> object, bool resetParent = false);
    void ReturnToPoolEverything(bool resetParrent = false);
    // Destroys every object. The pool then refills only by growing.
    void Clear();

    // Grows a single-type pool until it holds that many objects.
    void CreatePoolObjects(int count);
    // Makes the first objects, and more until a single-type pool that may grow holds that many. They count as planned
    // from then on.
    void Reserve(int count);
    void ResetParrents();
    void DeleteAllNullRefsInSpawnedObjects();
    const MultiPoolPrefab& MultiPoolPrefabByIndex(int index) const { return settings.multiPoolPrefabsList[index]; }
    bool IsAllPrefabsAssigned() const;
    // Shares what the locked weights leave of 100 evenly among the others.
    void RecalculateWeights();

protected:
    virtual void InitGenericSingleObject(engine::Object&) {}
    virtual void InitGenericMultiObject(int /*poolIndex*/, engine::Object&) {}
    virtual void OnPoolCleared() {}

    void WarnOfMissingComponent(const std::type_info& type) const;

private:
    bool IsSingle() const { return settings.type == PoolType::Single; }
    const engine::Prefab& PrefabOf(int list) const;
    engine::Object& MakeObject(int list, std::string_view suffix);
    engine::Object& AddObject(int list, std::string_view suffix);
    engine::Ref<engine::Object> FindFree(int list, const PooledObjectSettings& request);
    engine::Ref<engine::Object> Take(int list, const PooledObjectSettings& request);
    int DrawList() const;
    Objects AllObjects() const;

    PoolSettings settings;
    bool isRuntimeCreated;
    bool inited = false;
    // One list for each prefab.
    engine::List<Objects> lists;
};

// A pool that hands out one component of each object.
template <class T>
class PoolGeneric : public Pool {
public:
    using Pool::Pool;

    engine::Ref<T> GetPooledComponent(const PooledObjectSettings& request = PooledObjectSettings()) {
        const engine::Ref<engine::Object> object = GetPooledObject(request);
        return object ? object->Get<T>() : nullptr;
    }
    const engine::List<engine::Ref<T>>& PooledComponents() const { return pooledComponents; }

private:
    void InitGenericSingleObject(engine::Object& object) override {
        if (const engine::Ref<T> component = object.Get<T>()) {
            pooledComponents.Add(component);
        } else {
            WarnOfMissingComponent(typeid(T));
        }
    }
    void InitGenericMultiObject(int, engine::Object& object) override { InitGenericSingleObject(object); }
    void OnPoolCleared() override { pooledComponents.clear(); }

    engine::List<engine::Ref<T>> pooledComponents;
};

// The usual pool: one prefab, growing on demand.
engine::Shared<Pool> MakeGrowingPool(const engine::Prefab& prefab, int size);

}  // namespace Corvex
