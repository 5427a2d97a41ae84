/*
 * Builds the objects of the start-up: ProjectInitSettings runs its modules in list order, and the
 * modules here instantiate prefabs under the Initialiser's owner.
 */
#include "framework/startup/InitModule.h"

#include "engine/core/Log.h"
#include "framework/startup/FloatingMessage.h"
#include "framework/startup/Initialiser.h"

using namespace engine;

namespace Corvex {

void PrefabInitModule::CreateComponent(Initialiser& initialiser) {
    for (const Prefab& prefab : prefabs) {
        if (prefab) {
            Instantiate(prefab, {.parent = initialiser.Owner()});
        } else {
            LOG_ERROR("[Initialiser]: A custom prefab must not be empty!");
        }
    }
}

void FloatingMessageInitModule::CreateComponent(Initialiser& initialiser) {
    // Registers the toast right away, so that modules later in the list can already show messages.
    Instantiate<FloatingMessage>(canvas, {.parent = initialiser.Owner()}).Initialise();
}

List<Shared<InitModule>> ProjectInitSettings::Modules() const {
    // A copy, so that appending leaves the core list as it was.
    List<Shared<InitModule>> modules = coreModules;
    modules.AddAll(initModules);
    return modules;
}

void ProjectInitSettings::Initialise(Initialiser& initialiser) const {
    for (const Shared<InitModule>& step : Modules()) step->CreateComponent(initialiser);
}

}  // namespace Corvex
