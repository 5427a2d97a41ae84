#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

namespace engine {

// Owns every object, keeps the indexes that searches use and calls the components' frame hooks.
// Game code reaches it through Object and Find.h.
class World {
public:
    static World& Get();

    void RunStarts();
    // Calls FixedStep, Update or LateUpdate on the components that have it, in the order they were enabled.
    void RunHook(Hook hook);
    void FlushDestroyed();
    void NotifyBackground(bool inBackground);
    void NotifyQuit();
    void DestroyEverything();

    // Objects made inside `build` stay inactive until SwitchToHeldScene.
    void BuildHeldScene(const std::function<void()>& build);
    // Destroys the current scene, except what is kept across scenes, and wakes the held one.
    void SwitchToHeldScene();

    List<Ref<Object>> Roots();
    // Null for a tag that nothing has carried.
    Roster<Object>* ActiveWithTag(std::string_view tag);
    // In the order made. `isWanted` is asked about one component of each concrete type and answers for all of them.
    std::vector<Component*> ComponentsOfType(bool (*isWanted)(Component&), Inactive inactive);
    int ObjectCount() const { return objectCount; }
    // Rises whenever any object changes its layer.
    std::uint32_t LayerChanges() const { return layerChanges; }
    // Rises whenever an object or a component is made.
    std::uint64_t LastCreationOrder() const { return lastCreationOrder; }
    // Rises whenever a component is taken off an object that stays.
    std::uint64_t ComponentRemovals() const { return componentRemovals; }

private:
    friend Component;
    friend Object;

    struct Demolition {
        Ref<Object> object;
        double time;
    };

    static void RefreshInOrder(std::vector<Component*>& affected);

    Object& CreateObject(std::string name, Object* parent);
    void Register(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    void IndexTag(Object& object, bool listed);
    void DestroyLater(Object& object, float seconds);
    void DestroyLater(Component& component);
    void DestroyTogether(const List<Ref<Object>>& objects);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    bool RetireTree(Object& object);
    void Unregister(Component& component);
    void FreeTree(Object& object);
    template <class Call>
    void Broadcast(Call call);

    Roster<Object> roots;
    std::map<std::string, Roster<Object>, std::less<>> tagged;
    std::unordered_map<std::type_index, Roster<Component>> componentsByType;
    std::array<Roster<Component>, 3> frameHooks;
    std::vector<Ref<Component>> pendingStarts;
    std::vector<Demolition> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::uint64_t lastCreationOrder = 0;
    std::uint64_t componentRemovals = 0;
    int objectCount = 0;
    std::uint32_t layerChanges = 0;
    bool buildingScene = false;
};

}  // namespace engine
