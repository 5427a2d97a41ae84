#pragma once

#include "engine/core/Shared.h"
#include "framework/Singletons.h"

namespace Corvex {
struct GameConfig;
}

// Runs the timed form of a chapter. Its start creates the player's statistics, which collect the conveyor's experience.
class GameManagerTest2 : public ManualSingletonMono<GameManagerTest2> {
public:
    engine::Shared<Corvex::GameConfig> gameConfig;

    static const engine::Shared<Corvex::GameConfig>& GameConfig() { return Instance()->gameConfig; }

    void FailLevel();

private:
    void Start() override;
};
