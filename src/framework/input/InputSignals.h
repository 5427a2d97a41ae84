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

// A steering input with its limits, held on an object. The joystick sends IdleInputParams instead.
class InputParams : public engine::Component {
public:
    float XValue = 0;
    float ZValue = 0;
    engine::Vec2 ClampValues{0};
    engine::Vec3 Values{0};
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
