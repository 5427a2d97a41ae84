#include "content/Game.h"

#include "content/models/Portraits.h"
#include "content/scenes/FirstScene.h"
#include "engine/scene/Scenes.h"

namespace content {

void LaunchGame() {
    RegisterPortraits();
    engine::Scenes::Register("First", BuildFirstScene);
    engine::Scenes::Load("First");
}

}  // namespace content
