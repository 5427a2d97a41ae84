/*
 * Keeps the scene builders by name and at most one load, which Advance first builds as a held
 * scene and then, once activation is allowed, switches to.
 */
#include "engine/scene/Scenes.h"

#include <map>

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, std::function<void()>> builders;
    std::string activeName;
    std::string loadingName;
    Shared<SceneLoad> load;
};

Static<SceneState> scenes;

}  // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    scenes->builders[std::move(name)] = std::move(build);
}

Shared<SceneLoad> Scenes::Load(const std::string& name) {
    if (!scenes->builders.contains(name)) throw Fault("there is no scene named \"" + name + "\"");
    if (!scenes->load) {
        scenes->loadingName = name;
        scenes->load = MakeShared<SceneLoad>();
    }
    return scenes->load;
}

const std::string& Scenes::ActiveName() {
    return scenes->activeName;
}

void Scenes::Advance() {
    const Shared<SceneLoad> load = scenes->load;
    if (!load) return;
    // While activation is held back, progress stays at 0.9, so later calls skip the build;
    // otherwise one call both builds and switches.
    if (load->progress < SceneLoad::kBuilt) {
        World::Get().BuildHeldScene(scenes->builders.at(scenes->loadingName));
        load->progress = SceneLoad::kBuilt;
    }
    if (!load->allowActivation) return;

    // Cleared first, so that the new scene may itself ask for a load as it wakes.
    scenes->load = nullptr;
    scenes->activeName = scenes->loadingName;
    load->progress = 1;
    load->isDone = true;
    // Comes last, so that hooks run by the switch, the old scene's included, already find the new
    // ActiveName.
    World::Get().SwitchToHeldScene();
}

}  // namespace engine
