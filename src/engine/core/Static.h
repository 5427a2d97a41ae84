#pragma once

#include <memory>
#include <utility>

namespace engine {

// The base of everything that outlives scenes but not the application. All of it resets when the application goes,
// so a test can launch the game again in the same process.
class ProcessState {
public:
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    static void ResetAll();

protected:
    constexpr ProcessState() = default;
    ~ProcessState() = default;

    // Puts this on the list of state to reset. What was used last resets first.
    void MarkUsed();

private:
    virtual void Reset() = 0;

    ProcessState* usedBefore = nullptr;
    bool used = false;
};

// A static variable that is made on first use and dropped with the application.
//
//     static inline engine::Static<bool> isQuitting;
//     static inline engine::Static<float> speed{[] { return 1.0f; }};   // a start value other than T{}
//     *isQuitting = true;
template <class T>
class Static final : ProcessState {
public:
    constexpr Static() = default;
    constexpr explicit Static(T (*startValue)()) : make(startValue) {}

    T& operator*() { return value ? *value : Create(); }
    T* operator->() { return &**this; }
    // Whether it is in use, for destructors that must not bring it back.
    bool Exists() const { return value != nullptr; }

private:
    [[gnu::noinline]] T& Create() {
        value = make ? new T(make()) : new T();
        MarkUsed();
        return *value;
    }
    void Reset() override { delete std::exchange(value, nullptr); }

    T* value = nullptr;
    T (*make)() = nullptr;
};

}  // namespace engine
