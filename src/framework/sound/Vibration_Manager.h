#pragma once

#include "engine/core/Static.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"

// Sends haptic pulses, unless the player has switched vibration off.
class Vibration_Manager : public engine::Component {
public:
    // The first to wake.
    static engine::Ref<Vibration_Manager> instance() { return *first; }

    bool IsVibration() const { return isVibration; }
    // Applies the saved switch.
    void GetData();
    // Saves the switch. Switching it on answers with a pulse.
    void SetVibration(bool value);
    void Vibrate(engine::HapticType type) const;

private:
    void Wake() override;

    static inline engine::Static<engine::Ref<Vibration_Manager>> first;
    bool isVibration = true;
};
