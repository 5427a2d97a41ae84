#include "engine/physics/CollisionWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <tuple>
#include <utility>

#include "engine/core/Static.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// A collider's box in the tree is this much too large, so that most moves leave the tree alone.
constexpr float kSlack = 0.3f;
constexpr float kLongestRay = 1e4f;
// Pairs of nodes that a search for contacts may hold at once. Bullet starts with 128 and doubles the list whenever a
// busier moment needs more, keeping it for good; with this much from the first search no fight has needed to.
constexpr int kSearchRoom = 512;

Static<CollisionWorld> instance;

// Puts the contacts in the order of their serials, the first's and then the second's, as sorting them would. In a
// throng there are thousands, and a sort that compares them mispredicts most of its branches; here each side's serial,
// less the lowest of all, becomes one half of a number, which is laid out byte by byte, the lowest byte first. The
// bytes are all counted in one pass, and a byte that is the same in every number is passed over.
void SortContacts(std::vector<CollisionWorld::Contact>& contacts, std::vector<CollisionWorld::Contact>& room) {
    constexpr std::size_t kFewest = 256;
    constexpr int kDigitBits = 8;
    constexpr std::uint64_t kDigits = 1 << kDigitBits;
    constexpr int kMostDigits = std::numeric_limits<std::uint64_t>::digits / kDigitBits;
    if (contacts.size() < kFewest) {
        std::ranges::sort(contacts);
        return;
    }
    std::uint64_t lowest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t highest = 0;
    for (const auto& contact : contacts) {
        lowest = std::min({lowest, contact.first.serial, contact.second.serial});
        highest = std::max({highest, contact.first.serial, contact.second.serial});
    }
    const int bits = std::bit_width(highest - lowest);
    if (2 * bits > std::numeric_limits<std::uint64_t>::digits) {
        std::ranges::sort(contacts);
        return;
    }
    const auto key = [&](const CollisionWorld::Contact& contact) {
        return (contact.first.serial - lowest) << bits | (contact.second.serial - lowest);
    };
    const int digits = (2 * bits + kDigitBits - 1) / kDigitBits;
    std::array<std::array<std::uint32_t, kDigits>, kMostDigits> starts{};
    for (const auto& contact : contacts) {
        const std::uint64_t number = key(contact);
        for (int digit = 0; digit < digits; ++digit) ++starts[digit][number >> digit * kDigitBits & (kDigits - 1)];
    }
    room.resize(contacts.size());
    for (int digit = 0; digit < digits; ++digit) {
        const int shift = digit * kDigitBits;
        if (starts[digit][key(contacts.front()) >> shift & (kDigits - 1)] == contacts.size()) continue;
        std::uint32_t start = 0;
        for (std::uint32_t& count : starts[digit]) start += std::exchange(count, start);
        for (const auto& contact : contacts) room[starts[digit][key(contact) >> shift & (kDigits - 1)]++] = contact;
        contacts.swap(room);
    }
}

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btDbvtVolume VolumeOf(const Shape& shape) {
    return btDbvtVolume::FromCE(ToBullet(shape.Center()), ToBullet(shape.Extents()));
}

// Hands the slot of each leaf, or of each pair of leaves, that a tree search finds to a function.
template <class Function>
struct Visitor : btDbvt::ICollide {
    explicit Visitor(Function function) : visit(function) {}
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        if constexpr (std::is_invocable_v<Function, int>) visit(leaf->dataAsInt);
    }
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if constexpr (std::is_invocable_v<Function, int, int>) visit(a->dataAsInt, b->dataAsInt);
    }

    Function visit;
};

}  // namespace

struct CollisionWorld::Group {
    Layer layer = kDefaultLayer;
    bool triggers = false;
    bool listens = false;  // Some member has a trigger hook.
    std::vector<int> slots;
    btDbvt tree;
};

CollisionWorld& CollisionWorld::Get() {
    return *instance;
}

CollisionWorld::CollisionWorld() {
    layerMatrix.fill(LayerMask::All());
}

CollisionWorld::~CollisionWorld() = default;

int CollisionWorld::Add(Collider& collider) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<int>(proxies.size()));
        proxies.emplace_back();
    }
    const int slot = freeSlots.back();
    freeSlots.pop_back();
    proxies[slot] = {.collider = &collider, .owner = &collider.Owner(), .serial = ++lastSerial};
    Refresh(slot);
    return slot;
}

void CollisionWorld::Remove(int slot) {
    LeaveGroup(slot);
    proxies[slot] = {};
    freeSlots.push_back(slot);
}

void CollisionWorld::Refresh(int slot) {
    Proxy& proxy = proxies[slot];
    proxy.transformVersion = proxy.owner->TransformVersion();
    proxy.shape = proxy.collider->WorldShape();
    btDbvtVolume volume = VolumeOf(proxy.shape);

    const Layer layer = proxy.owner->GetLayer();
    const bool trigger = proxy.collider->IsTrigger();
    if (proxy.group && proxy.group->layer == layer && proxy.group->triggers == trigger) {
        proxy.group->tree.update(proxy.leaf, volume, kSlack);
        return;
    }
    LeaveGroup(slot);
    proxy.group = &GroupFor(layer, trigger);
    proxy.group->slots.push_back(slot);
    proxy.leaf = proxy.group->tree.insert(volume, nullptr);
    proxy.leaf->dataAsInt = slot;
}

Collider* CollisionWorld::Find(Handle handle) const {
    const Proxy& proxy = proxies[handle.slot];
    return proxy.serial == handle.serial ? proxy.collider : nullptr;
}

bool CollisionWorld::Listens(Handle handle, Hook hook) {
    Proxy& proxy = proxies[handle.slot];
    if (proxy.serial != handle.serial) return true;
    if (World::Get().LastCreationOrder() != madeWhenListening) RefreshListening(proxy);
    return (proxy.hooks >> static_cast<int>(hook) & 1) != 0;
}

void CollisionWorld::SetLayersMeet(Layer a, Layer b, bool meet) {
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& partners = layerMatrix.at(row);
        partners = meet ? partners | LayerMask{column} : partners & ~LayerMask{column};
    }
}

CollisionWorld::Group& CollisionWorld::GroupFor(Layer layer, bool triggers) {
    for (const auto& group : groups) {
        if (group->layer == layer && group->triggers == triggers) return *group;
    }
    Group& group = *groups.emplace_back(std::make_unique<Group>());
    group.layer = layer;
    group.triggers = triggers;
    return group;
}

void CollisionWorld::LeaveGroup(int slot) {
    Group* group = proxies[slot].group;
    if (!group) return;
    group->tree.remove(proxies[slot].leaf);
    std::erase(group->slots, slot);
}

void CollisionWorld::CatchUp(LayerMask mask) {
    // An object that changed its layer is still listed under the old one, so every layer must be looked through.
    if (std::exchange(layerChangesSeen, World::Get().LayerChanges()) != World::Get().LayerChanges()) {
        for (int slot = 0; slot < std::ssize(proxies); ++slot) {
            const Proxy& proxy = proxies[slot];
            if (proxy.collider && proxy.owner->GetLayer() != proxy.group->layer) Refresh(slot);
        }
    }
    for (const auto& group : groups) {
        if (!mask.Has(group->layer)) continue;
        for (const int slot : group->slots) {
            if (proxies[slot].transformVersion != proxies[slot].owner->TransformVersion()) Refresh(slot);
        }
    }
}

std::vector<CollisionWorld::Hit> CollisionWorld::CastRay(const Ray& ray, float maxDistance, LayerMask mask) {
    CatchUp(mask);
    std::vector<Hit> hits;
    Visitor visitor([&](int slot) {
        const auto contact = proxies[slot].shape.Raycast(ray.origin, ray.direction, maxDistance);
        if (contact) hits.push_back({HandleOf(slot), *contact});
    });
    const Vec3 end = ray.At(std::min(maxDistance + kSlack, kLongestRay));
    for (const auto& group : groups) {
        if (mask.Has(group->layer)) btDbvt::rayTest(group->tree.m_root, ToBullet(ray.origin), ToBullet(end), visitor);
    }
    std::ranges::sort(hits, {}, [](const Hit& hit) { return std::tuple(hit.contact.distance, hit.handle.serial); });
    return hits;
}

std::vector<CollisionWorld::Handle> CollisionWorld::Overlap(const Shape& shape, LayerMask mask) {
    CatchUp(mask);
    std::vector<Handle> found;
    Visitor visitor([&](int slot) {
        if (shape.Overlaps(proxies[slot].shape)) found.push_back(HandleOf(slot));
    });
    for (const auto& group : groups) {
        if (mask.Has(group->layer)) group->tree.collideTV(group->tree.m_root, VolumeOf(shape), visitor);
    }
    std::ranges::sort(found);
    return found;
}

void CollisionWorld::RefreshListening(Proxy& proxy) {
    const auto& components = proxy.owner->Components();
    const std::uint64_t newest = components.back()->CreationOrder();
    if (std::exchange(proxy.newestComponent, newest) == newest) return;
    proxy.hooks = 0;
    for (const auto& component : components) {
        for (const Hook hook : {Hook::TriggerEnter, Hook::TriggerStay, Hook::TriggerExit}) {
            if (component->HasHook(hook)) proxy.hooks |= 1 << static_cast<int>(hook);
        }
    }
}

void CollisionWorld::FindContacts(std::vector<Contact>& contacts) {
    CatchUp(LayerMask::All());
    // An object's hooks change only with its components. Unless one was made or taken off since, only a collider
    // switched on since has hooks to be read.
    const bool componentsChanged = World::Get().LastCreationOrder() != madeWhenListening ||
                                   World::Get().ComponentRemovals() != removalsWhenListening;
    for (const auto& group : groups) {
        group->tree.optimizeIncremental(1);
        group->listens = false;
        for (const int slot : group->slots) {
            Proxy& proxy = proxies[slot];
            if (componentsChanged || proxy.newestComponent == 0) RefreshListening(proxy);
            group->listens |= proxy.Listens();
        }
    }
    madeWhenListening = World::Get().LastCreationOrder();
    removalsWhenListening = World::Get().ComponentRemovals();
    contacts.clear();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        for (std::size_t j = i; j < groups.size(); ++j) FindContacts(*groups[i], *groups[j], contacts);
    }
    SortContacts(contacts, sortRoom);
}

void CollisionWorld::FindContacts(Group& one, Group& other, std::vector<Contact>& contacts) {
    if (!(one.triggers || other.triggers) || !(one.listens || other.listens)) return;
    if (!layerMatrix[one.layer].Has(other.layer)) return;
    Visitor visitor([&](int slotA, int slotB) {
        const Proxy* a = &proxies[slotA];
        const Proxy* b = &proxies[slotB];
        if (a->serial > b->serial) {  // The tree's order follows addresses, and must not reach the rounding below.
            std::swap(a, b);
            std::swap(slotA, slotB);
        }
        if ((a->Listens() || b->Listens()) && a->owner != b->owner && a->shape.Overlaps(b->shape)) {
            contacts.push_back({HandleOf(slotA), HandleOf(slotB)});
        }
    });
    if (one.tree.m_stkStack.capacity() < kSearchRoom) one.tree.m_stkStack.reserve(kSearchRoom);
    one.tree.collideTTpersistentStack(one.tree.m_root, other.tree.m_root, visitor);
}

}  // namespace engine
