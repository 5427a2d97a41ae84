#include "content/scenes/TimedRun.h"

#include "combat/heroes/PlayerController.h"
#include "content/scenes/SceneParts.h"
#include "run/GameManager.h"
#include "run/StartOrder.h"
#include "run/timed/GameManagerTest2.h"

namespace content {

void BuildTimedRun(SceneParts& scene) {
    scene.managers->AddChild("PlayerController").Add<Corvex::PlayerController>();
    GameManagerTest2& manager = scene.managers->AddChild("TimedRun").Add<GameManagerTest2>();
    manager.gameConfig = scene.game->gameConfig;
    scene.lateStarts->Add(manager);
}

}  // namespace content
