/*
 * Polls the primary pointer each frame and raises InputSignals from it while isReadyForTouch is
 * set. Start adopts the HUD's joystick and has it leave touches on draggable objects to
 * ObjectInputHandler. Presses and releases are raised as they happen; the stick's direction goes
 * out during a held press while the state is Idle.
 */
#include "framework/input/InputManager.h"

#include "engine/input/Input.h"
#include "engine/ui/FloatingJoystick.h"
#include "framework/input/InputSignals.h"
#include "framework/input/ObjectInputHandler.h"
#include "framework/screens/UIManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

namespace TemplateSystems::Managers {

void InputManager::Start() {
    const Ref<UISystems::UIManager> ui = UISystems::UIManager::instance();
    if (ui && ui->UIGameplayCtr) floatingJoystick = ui->UIGameplayCtr->floatingJoystick;
    if (!floatingJoystick) return;
    // Otherwise dragging a pipe would also send the rider off.
    floatingJoystick->isOverDraggable = [handler = FindFirst<ObjectInputHandler>()](Vec2 point) {
        return handler && handler->IsOverDraggable(point);
    };
}

void InputManager::Update() {
    if (!isReadyForTouch) return;
    // Release goes before press, so a frame with both ends with _isTouching true.
    if (Input::PrimaryReleased()) {
        _isTouching = false;
        InputSignals::Instance()->onInputReleased.Raise();
    }
    if (Input::PrimaryPressed()) {
        _isTouching = true;
        InputSignals::Instance()->onInputTaken.Raise();
        if (!std::exchange(isFirstTimeTouchTaken, true)) InputSignals::Instance()->onFirstTimeTouchTaken.Raise();
    }
    // _isTouching asks for a press seen here: a finger already down when isReadyForTouch is first
    // set sends nothing until it presses again.
    if (Input::PrimaryHeld() && _isTouching && currentGameState == GameStatesType::Idle) {
        const Vec2 stick = floatingJoystick ? floatingJoystick->Direction() : Vec2(0);
        InputSignals::Instance()->onJoystickDragged.Raise({.JoystickMovement = {stick.x, 0, stick.y}});
    }
}

}  // namespace TemplateSystems::Managers
