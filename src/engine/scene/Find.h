#pragma once

#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

// Searches of the whole scene. Each returns a list of its own, which is safe to walk whatever the loop does.
namespace engine {
namespace detail {
std::vector<Component*> ComponentsOfType(bool (*isWanted)(Component&), Inactive inactive);
Roster<Object>* TaggedObjects(std::string_view tag);
}  // namespace detail

// The active objects with the tag, in the order they became so. This is indexed and cheap.
List<Ref<Object>> FindAllWithTag(std::string_view tag);
Ref<Object> FindWithTag(std::string_view tag);
int CountWithTag(std::string_view tag);
// Changes whenever an object gains or loses the tag, or is switched on or off with it.
std::uint64_t TagVersion(std::string_view tag);
// Visits the same objects without making a list, for searches that a crowd runs.
template <class Visit>
void ForEachWithTag(std::string_view tag, Visit&& visit) {
    if (Roster<Object>* objects = detail::TaggedObjects(tag)) objects->ForEach(visit);
}

// The first object of that name, depth first. This walks the whole scene.
Ref<Object> FindObject(std::string_view name, Inactive inactive = Inactive::Skip);

// The components that are a T, in the order they were made. Too slow for a crowd to call every frame.
template <class T>
List<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    const auto isWanted = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
    List<Ref<T>> found;
    for (Component* component : detail::ComponentsOfType(isWanted, inactive)) found.Add(dynamic_cast<T*>(component));
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const List<Ref<T>> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
