#include "content/Game.h"

#include "content/scenes/FirstScene.h"
#include "engine/scene/Scenes.h"

namespace content {

void LaunchGame() {
    engine::Scenes::Register("First", BuildFirstScene);
    engine::Scenes::Load("First");
}

}  // namespace content
