#include "engine/core/Event.h"

#include <algorithm>

namespace engine {
namespace {

int totalHandlers = 0;
std::uint32_t lastHandlerId = 0;

}  // namespace

struct EventBase::Entry {
    Entry(const Referent* handlerOwner, Handler function)
        : owner(handlerOwner), hasOwner(handlerOwner != nullptr), handler(std::move(function)) {
        ++totalHandlers;
    }
    ~Entry() { --totalHandlers; }

    bool IsLive() const { return !removed && (owner || !hasOwner); }

    const HandlerId id{++lastHandlerId};
    Ref<const Referent> owner;
    bool hasOwner;
    bool removed = false;
    Handler handler;
};

EventBase::~EventBase() {
    Clear();
}

// Only entries that are not marked removed stay listed.
template <class Test>
void EventBase::RemoveWhere(Test matches) {
    // Whether an owner lives is read from a table elsewhere in memory, and a great battle adds and removes thousands of
    // handlers of one event; while nothing has expired since the last sweep, every owner is known to live.
    const std::uint64_t expiries = Identity::expiries;
    const bool allLive = liveAtExpiries == expiries;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if ((!allLive && !keys[i].IsLive()) || matches(keys[i])) {
            entries[i]->removed = true;
            continue;
        }
        if (kept != i) {
            entries[kept] = std::move(entries[i]);
            keys[kept] = keys[i];
        }
        ++kept;
    }
    liveAtExpiries = expiries;
    entries.resize(kept);
    keys.resize(kept);
}

void EventBase::Remove(const Referent* owner) {
    // While every owner lives, each names its target, and whether the others live need not be read.
    const bool allLive = liveAtExpiries == Identity::expiries;
    RemoveWhere([&](const Key& key) { return allLive ? key.pointer == owner : key.owner == owner; });
}

void EventBase::Remove(HandlerId id) {
    RemoveWhere([&](const Key& key) { return key.id == id; });
}

void EventBase::Clear() {
    RemoveWhere([](const Key&) { return true; });
}

int EventBase::HandlerCount() const {
    return std::ranges::count_if(keys, &Key::IsLive);
}

int EventBase::TotalHandlerCount() {
    return totalHandlers;
}

HandlerId EventBase::AddHandler(const Referent* owner, Handler handler) {
    // Sweeps out the handlers of destroyed owners, of which there are none if no owner has gone since the last sweep.
    if (liveAtExpiries != Identity::expiries) Remove(HandlerId::None);
    const Entry& entry = *entries.emplace_back(std::make_shared<Entry>(owner, std::move(handler)));
    keys.push_back({entry.owner, owner, entry.hasOwner, entry.id});
    if (!keys.back().IsLive()) liveAtExpiries = kUnswept;
    return entry.id;
}

void EventBase::CallHandlers(const void* arguments) const {
    // Works on a copy, since a handler may change this event or even destroy it.
    for (const std::shared_ptr<Entry>& entry : std::vector(entries)) {
        if (entry->IsLive()) Guard(entry->owner, [&] { entry->handler(arguments); });
    }
}

}  // namespace engine
