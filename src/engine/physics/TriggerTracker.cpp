#include "engine/physics/TriggerTracker.h"

#include "engine/core/Fault.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

using Contact = CollisionWorld::Contact;

// Room for the contacts of a big fight from the first, so that the lists do not grow as the fights grow.
constexpr std::size_t kContactRoom = 512;

void Tell(Object& object, Hook hook, Collider& other) {
    const auto method = hook == Hook::TriggerEnter  ? &Component::OnTriggerEnter
                        : hook == Hook::TriggerStay ? &Component::OnTriggerStay
                                                    : &Component::OnTriggerExit;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (component.HasHook(hook) && component.IsAwake() && object.IsActiveInHierarchy()) {
            Guard(&component, [&] { (component.*method)(other); });
        }
    }
}

// An earlier hook may have switched either collider off, as a bullet does on its first hit. That ends the contact.
// In a throng most contacts are a unit in a tower's range: the unit has nothing to hear, and the tower hears of
// comings and goings only, so neither's components are looked through while the unit stays.
void TellBoth(CollisionWorld& world, const Contact& contact, Hook hook) {
    Collider* first = world.Find(contact.first);
    Collider* second = world.Find(contact.second);
    if (!first || !second) return;
    if (world.Listens(contact.first, hook)) Tell(first->Owner(), hook, *second);
    if (world.Listens(contact.second, hook)) Tell(second->Owner(), hook, *first);
}

// Calls `visit` with each of `contacts` and whether `others` has it too. Both lists are sorted.
template <class Visit>
void Compare(const std::vector<Contact>& contacts, const std::vector<Contact>& others, Visit visit) {
    auto other = others.begin();
    for (const Contact& contact : contacts) {
        while (other != others.end() && *other < contact) ++other;
        visit(contact, other != others.end() && *other == contact);
    }
}

}  // namespace

TriggerTracker::TriggerTracker() {
    before.reserve(kContactRoom);
    now.reserve(kContactRoom);
}

void TriggerTracker::Step(CollisionWorld& world) {
    std::swap(before, now);
    world.FindContacts(now);
    Compare(before, now, [&](const Contact& contact, bool lasts) {
        if (!lasts) TellBoth(world, contact, Hook::TriggerExit);
    });
    Compare(now, before, [&](const Contact& contact, bool known) {
        TellBoth(world, contact, known ? Hook::TriggerStay : Hook::TriggerEnter);
    });
}

}  // namespace engine
