#pragma once

#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

// Shared ownership of a record whose identity matters: a card, an item, a table row. Two are equal when they hold
// the very same record. Using a null one throws a Fault.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> record) : pointer(std::move(record)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Shared(const Shared<U>& other)
        : pointer(other.pointer) {}

    T* Pointer() const { return pointer.get(); }
    T* operator->() const {
        if (!pointer) ThrowNullReference();
        return pointer.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer != nullptr; }

    // The same record as a derived type, or null when it is not one.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(pointer);
    }

    bool operator==(const Shared&) const = default;

private:
    template <class U>
    friend class Shared;

    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... arguments) {
    return std::make_shared<T>(std::forward<Args>(arguments)...);
}

// Turns a value into a shared record: Share(EnemyData{.health = 10}).
template <class T>
Shared<T> Share(T record) {
    return std::make_shared<T>(std::move(record));
}

}  // namespace engine
