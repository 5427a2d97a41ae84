#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"

namespace Corvex {

class Initialiser;

// One step of the start-up.
class InitModule {
public:
    std::string moduleName = "Default Module";

    virtual ~InitModule() = default;
    virtual void CreateComponent(Initialiser& initialiser) = 0;
};

// Makes objects that last as long as the game runs.
class PrefabInitModule : public InitModule {
public:
    engine::List<engine::Prefab> prefabs;

    PrefabInitModule() { moduleName = "Custom Prefab Initialisation"; }
    void CreateComponent(Initialiser& initialiser) override;
};

// Makes the toast's canvas.
class FloatingMessageInitModule : public InitModule {
public:
    // Its root carries the FloatingMessage.
    engine::Prefab canvas;

    FloatingMessageInitModule() { moduleName = "Floating Message"; }
    void CreateComponent(Initialiser& initialiser) override;
};

// The steps of the start-up, in order: the core ones first.
struct ProjectInitSettings {
    engine::List<engine::Shared<InitModule>> coreModules{};
    engine::List<engine::Shared<InitModule>> initModules{};

    engine::List<engine::Shared<InitModule>> Modules() const;
    void Initialise(Initialiser& initialiser) const;
};

}  // namespace Corvex
