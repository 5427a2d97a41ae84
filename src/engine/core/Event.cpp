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

template <class Test>
void EventBase::RemoveWhere(Test matches) {
    std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
        entry->removed = !entry->IsLive() || matches(*entry);
        return entry->removed;
    });
}

void EventBase::Remove(const Referent* owner) {
    RemoveWhere([&](const Entry& entry) { return entry.owner == owner; });
}

void EventBase::Remove(HandlerId id) {
    RemoveWhere([&](const Entry& entry) { return entry.id == id; });
}

void EventBase::Clear() {
    RemoveWhere([](const Entry&) { return true; });
}

int EventBase::HandlerCount() const {
    return std::ranges::count_if(entries, [](const auto& entry) { return entry->IsLive(); });
}

int EventBase::TotalHandlerCount() {
    return totalHandlers;
}

HandlerId EventBase::AddHandler(const Referent* owner, Handler handler) {
    Remove(HandlerId::None);  // sweeps out the handlers of destroyed owners
    return entries.emplace_back(std::make_shared<Entry>(owner, std::move(handler)))->id;
}

void EventBase::CallHandlers(const void* arguments) const {
    // Works on a copy, since a handler may change this event or even destroy it.
    for (const std::shared_ptr<Entry>& entry : std::vector(entries)) {
        if (entry->IsLive()) Guard(entry->owner, [&] { entry->handler(arguments); });
    }
}

}  // namespace engine
