#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr void (Component::*kFrameHooks[])() = {&Component::FixedStep, &Component::Update, &Component::LateUpdate};

Static<World> world;

List<Ref<Object>> Snapshot(Roster<Object>& roster) {
    List<Ref<Object>> objects;
    objects.reserve(roster.Count());
    roster.ForEach([&](Object& object) { objects.Add(object); });
    return objects;
}

}  // namespace

World& World::Get() {
    return *world;
}

void World::RunStarts() {
    // A start may enable further components; they start in this pass too.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i].Pointer();
        if (!component || !component->activeAndEnabled || std::exchange(component->hasStarted, true)) continue;
        Enlist(*component);
        Guard(component, [&] { component->Start(); });
    }
    pendingStarts.clear();
}

void World::RunHook(Hook hook) {
    const auto method = kFrameHooks[static_cast<int>(hook)];
    frameHooks[static_cast<int>(hook)].ForEach(
        [&](Component& component) { Guard(component, [&] { (component.*method)(); }); });
}

void World::FlushDestroyed() {
    // The last hooks of one object may doom others, which go in the same frame.
    const double now = Time::PreciseNow();
    for (std::size_t objects = 0, components = 0;;) {
        if (components < doomedComponents.size()) {
            if (Component* component = doomedComponents[components++].Pointer()) DestroyNow(*component);
        } else if (objects < doomedObjects.size()) {
            const Demolition next = doomedObjects[objects++];
            if (next.object && next.time <= now) DestroyNow(*next.object);
        } else {
            break;
        }
    }
    doomedComponents.clear();
    std::erase_if(doomedObjects, [](const Demolition& demolition) { return !demolition.object; });
}

template <class Call>
void World::Broadcast(Call call) {
    for (Component* component : ComponentsOfType([](Component&) { return true; }, Inactive::Skip)) {
        if (component->hasWoken) Guard(component, [&] { call(*component); });
    }
}

void World::NotifyBackground(bool inBackground) {
    Broadcast([&](Component& component) { component.OnBackground(inBackground); });
}

void World::NotifyQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::DestroyEverything() {
    while (roots.Count() > 0) DestroyTogether(Roots());
}

void World::DestroyTogether(const List<Ref<Object>>& objects) {
    // Every object hears of the end while all the others can still be reached.
    for (const Ref<Object>& object : objects) RetireTree(*object);
    for (const Ref<Object>& object : objects) {
        if (object) DestroyNow(*object);
    }
}

void World::BuildHeldScene(const std::function<void()>& build) {
    buildingScene = true;
    Guard(nullptr, build);
    buildingScene = false;
}

void World::SwitchToHeldScene() {
    DestroyTogether(Roots().Where([](const Ref<Object>& root) { return !root->heldBack && !root->persistent; }));

    std::vector<Component*> affected;
    roots.ForEach([&](Object& root) {
        if (std::exchange(root.heldBack, false)) root.SpreadActivity(affected);
    });
    RefreshInOrder(affected);
    // A screen that lists its widgets afresh holds the old ones and the new until the frame is over, and now and then
    // more of one kind meet than ever before. The index of each kind would grow for such a moment and keep its size, a
    // step in the heap late in play; room for a quarter more than the woken scene holds spares it that.
    for (auto& [type, roster] : componentsByType) roster.Reserve(roster.Count() + roster.Count() / 4);
}

List<Ref<Object>> World::Roots() {
    return Snapshot(roots);
}

Roster<Object>* World::ActiveWithTag(std::string_view tag) {
    const auto found = tagged.find(tag);
    return found == tagged.end() ? nullptr : &found->second;
}

std::vector<Component*> World::ComponentsOfType(bool (*isWanted)(Component&), Inactive inactive) {
    std::vector<Component*> found;
    for (auto& [type, roster] : componentsByType) {
        if (roster.Count() == 0 || !isWanted(*roster.First())) continue;
        roster.ForEach([&](Component& component) {
            Object& object = component.Owner();
            const bool included = inactive == Inactive::Include && (buildingScene || !object.Root().heldBack);
            if (object.activeInHierarchy || included) found.push_back(&component);
        });
    }
    std::ranges::sort(found, {}, &Component::creationOrder);
    return found;
}

void World::RefreshInOrder(std::vector<Component*>& affected) {
    std::ranges::sort(affected, {}, &Component::creationOrder);
    for (Component* component : affected) component->RefreshActivity();
}

Object& World::CreateObject(std::string name, Object* parent) {
    Object& object = *new Object(std::move(name));
    object.creationOrder = ++lastCreationOrder;
    object.parent = parent;
    ++objectCount;
    if (parent) {
        parent->children.Add(&object);
        parent->childrenStale = false;
        ++parent->childrenVersion;
        object.activeInHierarchy = parent->activeInHierarchy;
    } else {
        roots.Add(object);
        object.heldBack = buildingScene;
        object.activeInHierarchy = !buildingScene;
    }
    return object;
}

void World::Register(Component& component) {
    component.creationOrder = ++lastCreationOrder;
    componentsByType[typeid(component)].Add(component);
}

void World::Unregister(Component& component) {
    componentsByType[typeid(component)].Remove(component);
    component.StopAllRoutines();
    component.Expire();
}

void World::Enlist(Component& component) {
    if (!component.hasStarted) {
        pendingStarts.emplace_back(component);
        return;
    }
    for (std::size_t hook = 0; hook < frameHooks.size(); ++hook) {
        if (component.HasHook(static_cast<Hook>(hook))) frameHooks[hook].Add(component);
    }
}

void World::Delist(Component& component) {
    for (std::size_t hook = 0; hook < frameHooks.size(); ++hook) {
        if (component.HasHook(static_cast<Hook>(hook))) frameHooks[hook].Remove(component);
    }
}

void World::IndexTag(Object& object, bool listed) {
    if (object.tag.empty()) return;
    Roster<Object>& roster = tagged[object.tag];
    if (listed) {
        roster.Add(object);
    } else {
        roster.Remove(object);
    }
}

void World::DestroyLater(Object& object, float seconds) {
    doomedObjects.push_back({object, Time::PreciseNow() + seconds});
}

void World::DestroyLater(Component& component) {
    doomedComponents.emplace_back(component);
}

void World::DestroyNow(Object& object) {
    // The last hooks may add to the tree or rearrange it, so go over it until nothing is left to tell.
    while (RetireTree(object)) {
    }
    object.LeaveParent();
    FreeTree(object);
}

void World::DestroyNow(Component& component) {
    component.Retire();
    Unregister(component);
    std::erase_if(component.Owner().components, [&](const auto& owned) { return owned.get() == &component; });
    ++componentRemovals;
}

bool World::RetireTree(Object& object) {
    object.doomed = true;
    bool retiredAny = false;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        retiredAny |= !object.components[i]->hasRetired;
        object.components[i]->Retire();
    }
    for (Object* child : List(object.children)) {
        // A hook may have moved it out of the tree, which saves it.
        if (child->parent == &object) retiredAny |= RetireTree(*child);
    }
    return retiredAny;
}

void World::FreeTree(Object& object) {
    for (Object* child : std::exchange(object.children, {})) FreeTree(*child);
    IndexTag(object, false);
    for (const auto& component : object.components) Unregister(*component);
    object.Expire();
    --objectCount;
    delete &object;
}

}  // namespace engine
