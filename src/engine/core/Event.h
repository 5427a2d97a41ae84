#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Ref.h"
#include "engine/core/Static.h"

namespace engine {

using Callback = std::function<void()>;

// Names one handler of an event, for an owner that has several and removes them one by one.
enum class HandlerId : std::uint32_t { None };

// The part of an event that does not depend on what it carries.
class EventBase {
public:
    EventBase() = default;
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;
    ~EventBase();

    // Removes every handler that `owner` added.
    void Remove(const Referent* owner);
    void Remove(HandlerId id);
    void Clear();
    int HandlerCount() const;

    // The handlers held by all events together, for leak checks.
    static int TotalHandlerCount();

protected:
    // Takes the address of the tuple of arguments.
    using Handler = std::function<void(const void*)>;

    HandlerId AddHandler(const Referent* owner, Handler handler);
    void CallHandlers(const void* arguments) const;

private:
    struct Entry;
    // What removal asks of an entry, kept beside it so that a sweep through thousands of handlers reads one array.
    struct Key {
        Ref<const Referent> owner;
        // What `owner` points at while it lives.
        const Referent* pointer;
        bool hasOwner;
        HandlerId id;

        bool IsLive() const { return owner || !hasOwner; }
    };
    template <class Test>
    void RemoveWhere(Test matches);

    std::vector<std::shared_ptr<Entry>> entries;
    // One for each entry, in the same order.
    std::vector<Key> keys;
    // Every key was live when referents had expired this many times, or this is `kUnswept`. Until more expire, a
    // sweep need not ask each owner whether it still lives.
    static constexpr std::uint64_t kUnswept = ~std::uint64_t{0};
    std::uint64_t liveAtExpiries = kUnswept;
};

// Calls its handlers in the order they were added. A handler goes when its owner is destroyed; one with a null owner
// stays as long as the event. During a raise, a handler that is added waits for the next raise and one that is removed
// is not called. A fault in one handler does not stop the others.
//
//     button.onClick.Add(this, &PauseScreen::Resume);
//     onGoldChanged.Add(this, [this](int gold) { Show(gold); });
template <class... Args>
class Event : public EventBase {
public:
    // The handler is a function, or a method of the owner, taking either the event's arguments or none.
    template <class Owner, class Function>
    HandlerId Add(Owner* owner, Function handler) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return Subscribe(owner, std::bind_front(handler, owner));
        } else {
            return Subscribe(owner, std::move(handler));
        }
    }
    template <class Function>
    HandlerId Add(std::nullptr_t, Function handler) {
        return Subscribe(nullptr, std::move(handler));
    }
    // Drops every other handler first.
    template <class Owner, class Function>
    HandlerId Set(Owner owner, Function handler) {
        Clear();
        return Add(owner, std::move(handler));
    }

    void Raise(Args... arguments) const {
        const Arguments packed{arguments...};
        CallHandlers(&packed);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Function>
    HandlerId Subscribe(const Referent* owner, Function function) {
        return AddHandler(owner, [function]([[maybe_unused]] const void* packed) mutable {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                std::apply(function, *static_cast<const Arguments*>(packed));
            } else {
                function();
            }
        });
    }
};

// An event that is a static member or a global. Its handlers are dropped with the application.
template <class... Args>
class StaticEvent final : public Event<Args...>, ProcessState {
public:
    template <class Owner, class Function>
    HandlerId Add(Owner owner, Function handler) {
        MarkUsed();
        return Event<Args...>::Add(owner, std::move(handler));
    }
    template <class Owner, class Function>
    HandlerId Set(Owner owner, Function handler) {
        MarkUsed();
        return Event<Args...>::Set(owner, std::move(handler));
    }

private:
    void Reset() override { this->Clear(); }
};

}  // namespace engine
