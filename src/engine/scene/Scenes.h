#pragma once

#include <functional>
#include <string>

#include "engine/core/Shared.h"

namespace engine {

// A scene on its way in.
struct SceneLoad {
    // The progress at which a scene is built and waits to be activated.
    static constexpr float kBuilt = 0.9f;

    // Switch this off to hold the finished scene back.
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
};

// A scene is a named function that builds objects. They all wake together, in the order they were built, when the
// scene replaces the one before it at the end of a frame.
namespace Scenes {

void Register(std::string name, std::function<void()> build);
// While one load is under way, asking for another returns the first. An unknown name throws a Fault.
Shared<SceneLoad> Load(const std::string& name);
const std::string& ActiveName();

// For the frame loop: takes the load under way as far as it may go.
void Advance();

}  // namespace Scenes
}  // namespace engine
