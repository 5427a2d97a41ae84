/*
 * Registers the portraits and both scenes before loading the first, and hands the loading scene's
 * builder the name under which the game scene is registered.
 */
#include "content/Game.h"

#include "content/models/Portraits.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "engine/scene/Scenes.h"

namespace content {

void LaunchGame() {
    constexpr const char* kLoadingScene = "Loading";
    constexpr const char* kGameScene = "Game";
    RegisterPortraits();
    engine::Scenes::Register(kLoadingScene, [] { BuildLoadingScene(kGameScene); });
    engine::Scenes::Register(kGameScene, BuildGameScene);
    engine::Scenes::Load(kLoadingScene);
}

}  // namespace content
