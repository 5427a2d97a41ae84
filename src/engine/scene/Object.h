#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };
// What stays as it is when an object changes its parent.
enum class Keep { WorldPlace, LocalPlace };

// A named thing in the scene: a place in space, children, and the components that give it looks and behaviour.
// Nothing is freed before the end of the frame, so plain references are safe within one; keep a Ref beyond it.
class Object final : public Referent {
public:
    // A new, active object at the top of the scene.
    static Object& Create(std::string name);
    // A new, active child at this object's place and on its layer.
    Object& AddChild(std::string childName, Vec3 position = {});

    // Destroys it with its children and components at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyChildren();
    bool IsBeingDestroyed() const { return doomed; }
    // Makes the top object of this one's tree survive scene loads.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Its ancestors' names and its own: "Canvas/Hud/Gold".
    std::string Path() const;
    std::string Describe() const override { return Path(); }
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    void SetTag(std::string_view value);
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);
    void SetLayerOfTree(Layer value);
    std::uint64_t CreationOrder() const { return creationOrder; }
    // Starts to bring what a search through many objects reads of one, its place, tag and order, into the cache, so
    // that the next few objects arrive while this one is looked at. Changes nothing.
    void Prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&transformVersion);
        __builtin_prefetch(&worldMatrix[3]);
        __builtin_prefetch(&tag);
    }

    // Its own switch.
    bool IsActive() const { return activeSelf; }
    // Its own switch and all of its ancestors' are on.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    Ref<Object> Parent() const { return parent; }
    // Becomes the last child of `newParent`, or a top object when that is null.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPlace);
    Object& Root();
    // True for the object itself too.
    bool IsInside(const Object& ancestor) const;
    // The live list: copy it before a loop that adds, moves or reorders children.
    const List<Object*>& Children() const { return children; }
    // A descendant by the names that lead to it: "Body/Arm".
    Ref<Object> FindChild(std::string_view path) const;
    // The first descendant of that name, at any depth.
    Ref<Object> FindDescendant(std::string_view wanted) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(kMaxInt); }
    // Rises whenever a child is added, removed, reordered or switched.
    std::uint32_t ChildrenVersion() const { return childrenVersion; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    Vec3 Position() const {
        if (placeWatched) placeRead = true;
        return parent ? Vec3(WorldMatrix()[3]) : localPosition;
    }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    // The product of the scales down to this object; exact unless a stretched ancestor has turned children.
    Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    // Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }
    // Does nothing when the point is where the object stands.
    void LookAt(Vec3 point, Vec3 up = kUp);
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    const Mat4& WorldMatrix() const {
        if (matrixIsStale) RefreshMatrix();
        return worldMatrix;
    }
    // Differs from its last reading once the object has moved, turned, been scaled (also through an ancestor) or
    // changed its layer.
    std::uint32_t TransformVersion() const {
        if (matrixIsStale) RefreshMatrix();
        return transformVersion;
    }
    // From now on each move, turn or scaling of it, also through an ancestor, is listed in `WatchedMoves` if its place
    // has been read since it was last listed.
    void WatchPlace() { placeWatched = true; }
    // The watched objects that have moved, turned or been scaled in this frame, in the order they did. One that moves
    // again before its place is next read is not listed again. An index of places catches up from this list without
    // reading every place.
    static const std::vector<Object*>& WatchedMoves();

    // Adds a component. In a prefab or a scene being built it wakes later, so its fields can be set on the result.
    // On a live object it wakes before this returns: set its fields in `setUp`, which runs first.
    template <std::derived_from<Component> T, class SetUp>
    T& Add(SetUp&& setUp) {
        T& component = Attach<T>();
        setUp(component);
        static_cast<Component&>(component).RefreshActivity();
        return component;
    }
    template <std::derived_from<Component> T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    template <std::derived_from<Component> T>
    T& GetOrAdd() {
        T* existing = Get<T>().Pointer();
        return existing ? *existing : Add<T>();
    }

    // The first component that is a T, which may be a base class or an interface; null when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        List<Ref<T>> found;
        Collect(found);
        return found;
    }
    // Looks at this object, then at each ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    // Looks at this object, then through its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        if (const Ref<T> found = Get<T>()) return found;
        for (const Object* child : children) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            if (const Ref<T> found = child->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    List<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        List<Ref<T>> found;
        CollectInTree(found, inactive);
        return found;
    }
    // The live list: walk it by index when the loop calls hooks, which may add to it.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;

    explicit Object(std::string objectName);
    ~Object() override;

    template <class T>
    T& Attach() {
        return static_cast<T&>(Attach(std::make_unique<T>(), Component::HookBitsOf<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component, std::uint8_t hookBits);

    template <class T>
    void Collect(List<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.Add(match);
        }
    }
    template <class T>
    void CollectInTree(List<Ref<T>>& found, Inactive inactive) const {
        Collect(found);
        for (const Object* child : children) {
            if (child->activeSelf || inactive == Inactive::Include) child->CollectInTree(found, inactive);
        }
    }

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void LeaveParent();
    void MarkMoved();
    void RefreshMatrix() const;

    // A search through many objects reads their places, orders and switches. These come first, within the first 64
    // bytes, so that they lie in one line of the cache or two; the matrix and the rest follow.
    Object* parent = nullptr;
    std::uint64_t creationOrder = 0;
    Vec3 localPosition{0};
    mutable bool matrixIsStale = true;
    // Every child is stale, so a move need not look at them again. A child that is refreshed or comes in clears it.
    bool childrenStale = false;
    bool placeWatched = false;
    // Its place has been read since it was last listed in `WatchedMoves`.
    mutable bool placeRead = false;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool heldBack = false;  // a top object of a scene that is not activated yet
    bool persistent = false;
    bool doomed = false;
    Layer layer = kDefaultLayer;
    mutable std::uint32_t transformVersion = 0;
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 worldMatrix;
    List<Object*> children;
    std::uint32_t childrenVersion = 0;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

}  // namespace engine
