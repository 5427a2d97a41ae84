/*
 * Keeps the tree of objects, their activity and their places in space. Setters store local values
 * and mark matrices stale down the tree; a matrix is rebuilt when it is next read, ancestors
 * first. Activity works the other way: a change spreads through the tree at once, gathers the
 * affected components, and only then lets the World run their hooks. Changing a parent touches
 * both, so its steps must keep their order. The World holds the top objects and the tag index, and
 * takes requests to destroy.
 */
#include "engine/scene/Object.h"

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// An axis scaled to nothing cannot be undone; it maps to 0 rather than to infinity.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    // For example, 6 on an axis scaled by 2 gives 3, and 6 on an axis scaled by 0 gives 0.
    const auto divide = [](float a, float b) { return std::abs(b) < 1e-12f ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

// Taken in, one such value would spread to everything that measures a distance to the object, and through the bounds
// of the collision trees would hide its neighbours from every query.
template <class Value>
bool IsUsable(const Object& object, const Value& value) {
    // One NaN or infinity makes the sum of squares non-finite, so a single test covers all axes. A
    // finite value whose square overflows a float, such as 1e20, is refused too.
    if (std::isfinite(glm::dot(value, value))) return true;
    Faults::Report(object, Fault("a position, rotation or scale is not a finite number"));
    return false;
}

struct MoveLog {
    int frame = -1;
    std::vector<Object*> moved;
};

Static<MoveLog> watchedMoves;

// Nothing is freed before the end of the frame, so the list never outlives what it names.
MoveLog& ThisFramesMoves() {
    MoveLog& log = *watchedMoves;
    // The first use in a new frame empties the list, whether that is a move or a reader asking for
    // it.
    if (log.frame != Time::Frame()) {
        log.frame = Time::Frame();
        log.moved.clear();
    }
    return log;
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Object& Object::Create(std::string name) {
    return World::Get().CreateObject(std::move(name), nullptr);
}

Object& Object::AddChild(std::string childName, Vec3 position) {
    Object& child = World::Get().CreateObject(std::move(childName), this);
    child.localPosition = position;
    child.layer = layer;
    return child;
}

void Object::Destroy() {
    // The flag lets repeated calls queue the object once.
    if (!std::exchange(doomed, true)) World::Get().DestroyLater(*this, 0);
}

void Object::DestroyAfter(float seconds) {
    // The flag is not set here, so an earlier Destroy can still overtake the delay.
    World::Get().DestroyLater(*this, seconds);
}

void Object::DestroyChildren() {
    for (Object* child : children) child->Destroy();
}

void Object::KeepAcrossScenes() {
    Root().persistent = true;
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetTag(std::string_view value) {
    if (tag == value) return;
    // The index must drop the object while it still has its old tag, and take it in under the new
    // one. An inactive object is left out; SpreadActivity indexes it once it becomes active.
    if (activeInHierarchy) World::Get().IndexTag(*this, false);
    tag = value;
    if (activeInHierarchy) World::Get().IndexTag(*this, true);
}

void Object::SetLayer(Layer value) {
    layer = value;
    ++transformVersion;
    ++World::Get().layerChanges;
}

void Object::SetLayerOfTree(Layer value) {
    SetLayer(value);
    for (Object* child : children) child->SetLayerOfTree(value);
}

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) == value) return;
    if (parent) ++parent->childrenVersion;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole tree changes state before any hook runs, so a hook finds its relatives already switched.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    World::RefreshInOrder(affected);
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    // A child follows its parent's result, so parents must be settled before children. A top
    // object has heldBack in place of a parent.
    const bool active = activeSelf && (parent ? parent->activeInHierarchy : !heldBack);
    // An object whose state stays the same ends the descent, because its descendants depend on
    // nothing else that changed. A child that was already off under a parent now going off is such
    // a case.
    if (std::exchange(activeInHierarchy, active) == active) return;
    World::Get().IndexTag(*this, active);
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children) child->SpreadActivity(affected);
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    if (newParent == parent) return;
    if (newParent && newParent->IsInside(*this)) throw Fault("an object cannot become its own descendant");
    // The world place is read before the link changes; afterwards it would be worked out through
    // the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // These flags count on the top object. A child that becomes a top object takes them over from
    // its old root, so this must precede leaving it. For a top object the lines change nothing.
    heldBack = Root().heldBack;
    persistent = Root().persistent;
    LeaveParent();
    parent = newParent.Pointer();
    if (parent) {
        parent->children.Add(this);
        // The newcomer may have a fresh matrix, and with the flag still up the parent's next move
        // would pass it by.
        parent->childrenStale = false;
        ++parent->childrenVersion;
    } else {
        World::Get().roots.Add(*this);
    }

    // Needed even though the setters mark too: they return early when the local value is
    // unchanged, yet under another parent the same local value means another world place.
    MarkMoved();
    if (keep == Keep::WorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    // Walked by index, with the size read anew each time, because a hook may add components and so
    // move the vector's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Guard(components[i].get(), [&] { components[i]->OnParentChanged(keep); });
    }
    RefreshActivity();
}

// Leaves the parent pointer itself as it was; SetParent replaces it afterwards, and
// SetSiblingIndex still uses it to insert the object again.
void Object::LeaveParent() {
    if (parent) {
        parent->children.Remove(this);
        ++parent->childrenVersion;
    } else {
        World::Get().roots.Remove(*this);
    }
}

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Object> Object::FindChild(std::string_view path) const {
    // "Body/Arm" splits at 4 into "Body", sought here, and "Arm", sought in that child. Without a
    // slash the whole path is one name. Only the first child of a matching name is followed, even
    // if a later namesake has the rest of the path.
    const std::size_t slash = path.find('/');
    Object* child = children.Find([&](const Object* candidate) { return candidate->name == path.substr(0, slash); });
    return child && slash != std::string_view::npos ? child->FindChild(path.substr(slash + 1)) : Ref(child);
}

Ref<Object> Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children) {
        if (child->name == wanted) return child;
        if (const Ref<Object> found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    return parent ? parent->children.FindIndex([&](const Object* sibling) { return sibling == this; }) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    LeaveParent();
    // The count no longer includes this object. Among four children it is 3, so a huge index is
    // clamped to 3, the last place.
    parent->children.Insert(Clamp(index, 0, parent->children.Count()), this);
    parent->childrenStale = false;
}

void Object::SetLocalPosition(Vec3 value) {
    // An equal value returns early and leaves the matrices fresh. NaN equals nothing, so it still
    // reaches the check.
    if (value == localPosition || !IsUsable(*this, value)) return;
    localPosition = value;
    MarkMoved();
}

void Object::SetLocalRotation(Quat value) {
    if (value == localRotation || !IsUsable(*this, value)) return;
    localRotation = value;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 value) {
    if (value == localScale || !IsUsable(*this, value)) return;
    localScale = value;
    MarkMoved();
}

void Object::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

void Object::SetRotation(Quat value) {
    // The conjugate undoes a unit rotation. If the parent is turned by 30 degrees and 90 are
    // wanted about the same axis, 60 remain.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
    // Ancestors are undone first, then this object's offset, rotation and scale. Without rotation,
    // a point at 10 for an object at 4 scaled by 2 lies at 3.
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

const std::vector<Object*>& Object::WatchedMoves() {
    return ThisFramesMoves().moved;
}

void Object::MarkMoved() {
    // Listed by whether its place was read, stale or not: an object without a parent tells its place without bringing
    // its matrix up to date.
    if (placeWatched && std::exchange(placeRead, false)) ThisFramesMoves().moved.push_back(this);
    // Below a stale object everything is stale already.
    if (std::exchange(matrixIsStale, true)) return;
    // A unit's joints lie all over memory, and are seldom read between two of its moves.
    if (std::exchange(childrenStale, true)) return;
    for (Object* child : children) child->MarkMoved();
}

void Object::RefreshMatrix() const {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    // Asking the parent for its matrix refreshes stale ancestors too, so a fresh object never sits
    // below a stale one. MarkMoved relies on this when it stops at a stale object.
    worldMatrix = parent ? parent->WorldMatrix() * local : local;
    if (parent) parent->childrenStale = false;
    matrixIsStale = false;
    // Counted per rebuild, not per move: several moves between two readings raise it once.
    ++transformVersion;
}

Component& Object::Attach(std::unique_ptr<Component> component, std::uint8_t hookBits) {
    // The owner and hook bits are in place before the World sees the component. Waking is left to
    // Add, after its set-up has run.
    component->ownerObject = this;
    component->hookBits = hookBits;
    World::Get().Register(*component);
    return *components.emplace_back(std::move(component));
}

}  // namespace engine
