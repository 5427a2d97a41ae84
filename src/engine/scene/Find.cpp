/*
 * Searches the scene through the World. Tag queries read a roster of active objects, where a null
 * roster counts as no objects, while a name search walks down from the top objects until one
 * matches.
 */
#include "engine/scene/Find.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

// Tests the object before its children, in their order. When inactive ones are skipped, an
// inactive object ends its whole branch, since nothing below it can be active in the hierarchy.
Ref<Object> FindInTree(Object& object, std::string_view name, Inactive inactive) {
    if (inactive == Inactive::Skip && !object.IsActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return object;
    for (Object* child : object.Children()) {
        if (const Ref<Object> found = FindInTree(*child, name, inactive)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Component*> detail::ComponentsOfType(bool (*isWanted)(Component&), Inactive inactive) {
    return World::Get().ComponentsOfType(isWanted, inactive);
}

Roster<Object>* detail::TaggedObjects(std::string_view tag) {
    return World::Get().ActiveWithTag(tag);
}

List<Ref<Object>> FindAllWithTag(std::string_view tag) {
    List<Ref<Object>> found;
    // The matches are copied out, so the caller may retag or switch objects while walking the
    // result.
    ForEachWithTag(tag, [&](Object& object) { found.Add(object); });
    return found;
}

int CountWithTag(std::string_view tag) {
    const Roster<Object>* objects = detail::TaggedObjects(tag);
    return objects ? objects->Count() : 0;
}

std::uint64_t TagVersion(std::string_view tag) {
    const Roster<Object>* objects = detail::TaggedObjects(tag);
    // A tag without a roster reads as version 0.
    return objects ? objects->Version() : 0;
}

Ref<Object> FindWithTag(std::string_view tag) {
    const Roster<Object>* objects = detail::TaggedObjects(tag);
    return objects ? objects->First() : nullptr;
}

Ref<Object> FindObject(std::string_view name, Inactive inactive) {
    for (const Ref<Object>& root : World::Get().Roots()) {
        if (const Ref<Object> found = FindInTree(*root, name, inactive)) return found;
    }
    return nullptr;
}

}  // namespace engine
