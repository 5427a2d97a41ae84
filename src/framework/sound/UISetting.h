#pragma once

#include "engine/scene/Component.h"

namespace engine {
class NumberField;
}

namespace UISystems {
class UIToggleSwitch;
}

// The settings screen. Its start is also what applies the saved switches at launch.
class UISetting : public engine::Component {
public:
    engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchHaptic;
    engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchSound;
    engine::Ref<UISystems::UIToggleSwitch> _toggleSwitchMusic;
    // For tuning the light pulse on a device.
    engine::Ref<engine::NumberField> _inputAmplitude;
    engine::Ref<engine::NumberField> _inputDuration;

    void OpenSetting();
    // Changes nothing unless both fields hold whole numbers.
    void SaveVibration() const;

private:
    void Wake() override;
    void Start() override;
};
