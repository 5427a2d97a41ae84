/*
 * Recycles components whose objects are switched off while they wait. A request looks up the queue
 * that belongs to the prefab's name, reuses the front entry or instantiates a new object when none
 * is left, and resets the scale to one. A return switches the object off, moves it under the
 * shared parent and puts it at the back of the queue found from its own name. Pooled objects must
 * therefore keep the name they were made with.
 */
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Prefab.h"

namespace Corvex {

// Keeps returned components in one queue for each prefab, and hands the longest-waiting one out first.
template <class T>
class ObjectPool {
public:
    explicit ObjectPool(engine::Ref<engine::Object> parent = nullptr) : parentTransform(parent) {}

    T& GetObject(const engine::Prefab& prefab) { return Take(prefab, {.parent = parentTransform}); }
    T& GetObject(const engine::Prefab& prefab, engine::Vec3 position, engine::Quat rotation) {
        return Take(prefab, {.parent = parentTransform, .position = position, .rotation = rotation});
    }

    void ReturnObject(T& component) {
        engine::Object& object = component.Owner();
        object.SetActive(false);
        object.SetParent(parentTransform);
        // Returned twice, it would be handed to two users.
        Queue& queue = QueueOf(object.Name());
        if (std::find(queue.begin(), queue.end(), &component) == queue.end()) queue.push_back(component);
    }

private:
    using Queue = std::deque<engine::Ref<T>>;

    // An object named "Arrow(Clone)" and a prefab named "Arrow" both give the key "Arrow". Without
    // the mark, rfind gives npos and the whole name is kept.
    Queue& QueueOf(const std::string& name) { return poolDictionary[name.substr(0, name.rfind("(Clone)"))]; }

    T& Take(const engine::Prefab& prefab, const engine::Placement& placement) {
        Queue& queue = QueueOf(prefab.Name());
        while (!queue.empty() && !queue.front()) queue.pop_front();
        T& component = queue.empty() ? engine::Instantiate<T>(prefab, placement) : Reuse(queue, placement);
        component.Owner().SetLocalScale(engine::kOne);
        return component;
    }

    static T& Reuse(Queue& queue, const engine::Placement& placement) {
        T& component = *queue.front();
        queue.pop_front();
        if (placement.position) component.Owner().SetPosition(*placement.position);
        if (placement.rotation) component.Owner().SetRotation(*placement.rotation);
        component.Owner().SetActive(true);
        return component;
    }

    std::map<std::string, Queue> poolDictionary;
    engine::Ref<engine::Object> parentTransform;
};

}  // namespace Corvex
