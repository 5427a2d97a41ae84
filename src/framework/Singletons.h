#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "engine/scene/Find.h"
#include "engine/scene/Object.h"

// The bases that give a manager its static access point. A class that overrides Wake, OnDestroy or OnQuit calls its
// base's.

// "Corvex::Pool" and "Pool".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

// What the two bases that hold a woken component share: the instance, the flag that the application quits, and
// letting go of the instance when it goes. Each class T has its own.
template <class T>
class HeldSingleton : public engine::Component {
public:
    void OnDestroy() override {
        if (_instance->Pointer() == this) *_instance = nullptr;
    }
    void OnQuit() override { *_applicationIsQuitting = true; }

protected:
    static inline engine::Static<engine::Ref<T>> _instance;
    static inline engine::Static<bool> _applicationIsQuitting;
};

// The last component to wake is the instance. One is searched for on demand, and never created.
template <class T>
class MonoSingleton : public HeldSingleton<T> {
    using Held = HeldSingleton<T>;

public:
    // Null when the scene has none, and while the application quits.
    static engine::Ref<T> Instance() {
        if (*Held::_applicationIsQuitting) return nullptr;
        if (!*Held::_instance) *Held::_instance = engine::FindFirst<T>();
        return *Held::_instance;
    }

    void Wake() override { *Held::_instance = static_cast<T*>(this); }
};

// The first component to wake is the instance, and a second removes itself. It must be placed in the scene.
template <class T>
class ManualSingletonMono : public HeldSingleton<T> {
    using Held = HeldSingleton<T>;

public:
    // Null with a warning when none has woken, and null while the application quits.
    static engine::Ref<T> Instance() {
        if (*Held::_applicationIsQuitting) return nullptr;
        if (!*Held::_instance) LOG_WARNING("Cannot find Object with type {}", FullTypeName(typeid(T)));
        return *Held::_instance;
    }
    static bool IsInstanceValid() { return static_cast<bool>(*Held::_instance); }

    void Wake() override {
        if (*Held::_instance) {
            LOG_WARNING("Already has intsance of {}", FullTypeName(typeid(T)));
            this->DestroyComponent();
            return;
        }
        *Held::_instance = static_cast<T*>(this);
    }
};

// The instance is found in the scene on demand, or else made on an object of its own.
template <class T>
class SingletonMono : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!*singleton) *singleton = engine::FindFirst<T>();
        if (!*singleton) *singleton = engine::Object::Create("[@" + ShortTypeName(typeid(T)) + "]").Add<T>();
        return *singleton;
    }
    static bool IsInstanceValid() { return static_cast<bool>(*singleton); }

    // Gives the object the plain name of its type.
    void Clear() { Owner().SetName(ShortTypeName(typeid(T))); }

private:
    static inline engine::Static<engine::Ref<T>> singleton;
};

// A plain object that is made on first use.
template <class T>
class Singleton {
public:
    static T* Instance() { return &*_instance; }

private:
    static inline engine::Static<T> _instance;
};
