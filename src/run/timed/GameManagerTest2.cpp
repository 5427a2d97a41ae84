#include "run/timed/GameManagerTest2.h"

#include "combat/heroes/PlayerController.h"
#include "framework/screens/UIManager.h"

void GameManagerTest2::Start() {
    Corvex::PlayerController::Instance()->Initialise();
}

void GameManagerTest2::FailLevel() {
    UISystems::UIManager::instance()->SetGameover();
}
