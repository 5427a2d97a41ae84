#pragma once

#include "framework/Singletons.h"

namespace engine {
class FloatingJoystick;
}

namespace TemplateSystems::Managers {

enum class GameStatesType { Idle = 0 };

// Turns the first finger and the HUD's joystick into InputSignals.
class InputManager : public MonoSingleton<InputManager> {
public:
    bool isReadyForTouch = false;
    GameStatesType currentGameState = GameStatesType::Idle;
    // Replaced by the HUD's at the start, when the scene has a HUD.
    engine::Ref<engine::FloatingJoystick> floatingJoystick;

    bool IsTouching() const { return _isTouching; }

private:
    void Start() override;
    void Update() override;

    bool isFirstTimeTouchTaken = false;
    bool _isTouching = false;
};

}  // namespace TemplateSystems::Managers
