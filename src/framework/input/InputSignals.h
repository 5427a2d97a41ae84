#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/Singletons.h"

namespace TemplateSystems {
namespace Keys {

struct IdleInputParams {
    // The stick's horizontal axis in x and its vertical axis in z.
    engine::Vec3 JoystickMovement{0};
};

}  // namespace Keys

// What the InputManager tells the avatar's controllers.
class InputSignals : public MonoSingleton<InputSignals> {
public:
    engine::Event<> onFirstTimeTouchTaken;
    engine::Event<> onInputTaken;
    engine::Event<> onInputReleased;
    // Every frame of a held press.
    engine::Event<Keys::IdleInputParams> onJoystickDragged;
    engine::Event<Keys::IdleInputParams> onInputDragged;
};

}  // namespace TemplateSystems
