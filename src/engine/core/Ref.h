#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

[[noreturn]] void ThrowNullReference();

// A slot in the table of live referents, and which of that slot's occupants is meant.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0 is nobody's

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Identity&) const = default;

    static inline const std::uint32_t* generations = nullptr;
    // Rises whenever a referent expires, so that a list of Refs that were all alive when it was this much knows that
    // they still are.
    static inline std::uint64_t expiries = 0;
};

// Anything a Ref can point at and an event handler can belong to: objects, components, and plain classes that
// derive from this for that purpose.
class Referent {
public:
    Referent();
    virtual ~Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    Identity GetIdentity() const { return identity; }
    // Names it in a fault report.
    virtual std::string Describe() const;

protected:
    // Turns every Ref to this null, ahead of the destructors.
    void Expire();

private:
    Identity identity;
};

// A handle that equals null once its target is destroyed. Using a null one throws a Fault.
// T may be incomplete wherever the Ref is only held, and may be an interface that a Referent implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : pointer(target), identity(target ? IdentityOf(*target) : Identity{}) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : pointer(&target), identity(IdentityOf(target)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Pointer()), identity(other.identity) {}

    // The target, or nullptr. Do not keep it beyond the frame.
    T* Pointer() const { return identity.IsAlive() ? pointer : nullptr; }
    T* operator->() const {
        if (!identity.IsAlive()) ThrowNullReference();
        return pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return identity.IsAlive(); }

    // The same target as another type, or null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Pointer());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return identity == other.identity || (!*this && !other);
    }
    bool operator==(const T* other) const { return Pointer() == other; }

private:
    template <class U>
    friend class Ref;

    template <class U>
    static Identity IdentityOf(const U& target) {
        if constexpr (std::derived_from<U, Referent>) {
            return static_cast<const Referent&>(target).GetIdentity();
        } else {
            return dynamic_cast<const Referent&>(target).GetIdentity();
        }
    }

    T* pointer = nullptr;
    Identity identity;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Referent> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
