#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Layer.h"

struct btDbvtNode;

namespace engine {

class Collider;
class Object;
enum class Hook : std::uint8_t;

// The enabled colliders, sorted by layer into Bullet's bounding-volume trees. A search first catches up with the
// objects that moved on its own layers, so a ray at the walls pays nothing for the horde.
class CollisionWorld {
public:
    // One spell of a collider being enabled. Ordered by when it began.
    struct Handle {
        std::uint64_t serial = 0;
        int slot = 0;

        bool operator==(const Handle& other) const { return serial == other.serial; }
        auto operator<=>(const Handle& other) const { return serial <=> other.serial; }
    };

    // Two overlapping colliders, the older first.
    struct Contact {
        Handle first;
        Handle second;

        auto operator<=>(const Contact&) const = default;
    };

    struct Hit {
        Handle handle;
        Shape::Contact contact;
    };

    static CollisionWorld& Get();
    CollisionWorld();
    ~CollisionWorld();

    // Returns the collider's slot.
    int Add(Collider& collider);
    void Remove(int slot);
    // Reads the collider's shape, layer and trigger flag again.
    void Refresh(int slot);
    // Null once the collider has been switched off, even if it is on again.
    Collider* Find(Handle handle) const;
    // Whether some component of the handle's object has the trigger hook, for a handle of the last contacts found.
    // May say so of one that lost its last such component, never the other way round, and says so of a collider that
    // has been switched off since.
    bool Listens(Handle handle, Hook hook);

    void SetLayersMeet(Layer a, Layer b, bool meet);
    void ClearLayerMatrix() { layerMatrix.fill({}); }

    // Nearest first. The ray's direction has length 1.
    std::vector<Hit> CastRay(const Ray& ray, float maxDistance, LayerMask mask);
    // Oldest first.
    std::vector<Handle> Overlap(const Shape& shape, LayerMask mask);
    // The overlaps that a trigger hook would hear of, sorted.
    void FindContacts(std::vector<Contact>& contacts);

private:
    // The triggers, or the solid colliders, of one layer.
    struct Group;

    struct Proxy {
        Collider* collider = nullptr;
        Object* owner = nullptr;
        std::uint64_t serial = 0;
        std::uint32_t transformVersion = 0;
        Group* group = nullptr;
        btDbvtNode* leaf = nullptr;
        Shape shape{};
        std::uint64_t newestComponent = 0;  // `hooks` hold as long as the object gains no component.
        std::uint8_t hooks = 0;             // One bit for each trigger hook that some component has.
        bool Listens() const { return hooks != 0; }
    };

    Group& GroupFor(Layer layer, bool triggers);
    void LeaveGroup(int slot);
    void CatchUp(LayerMask mask);
    static void RefreshListening(Proxy& proxy);
    void FindContacts(Group& one, Group& other, std::vector<Contact>& contacts);
    Handle HandleOf(int slot) const { return {proxies[slot].serial, slot}; }

    std::vector<Proxy> proxies;
    std::vector<int> freeSlots;
    std::vector<std::unique_ptr<Group>> groups;
    std::array<LayerMask, kLayerCount> layerMatrix;
    std::uint64_t lastSerial = 0;
    std::uint32_t layerChangesSeen = 0;
    // What had been made when `listens` was last read for every collider. Until more is made it still holds.
    std::uint64_t madeWhenListening = 0;
    std::uint64_t removalsWhenListening = 0;
    // Only while the contacts are sorted.
    std::vector<Contact> sortRoom;
};

}  // namespace engine
