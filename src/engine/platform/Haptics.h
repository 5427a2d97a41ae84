#pragma once

#include "engine/core/Event.h"

namespace engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// Short pulses of the device's vibration motor. Without a motor they are not felt, and nothing else changes.
class Haptics {
public:
    struct Strength {
        int amplitude = 0;  // 0 to 255
        int duration = 0;   // milliseconds
    };

    // Raised for every pulse, felt or not.
    static inline StaticEvent<HapticType> onPulse;

    static void Pulse(HapticType type);

    // The strength of Selection and LightImpact pulses. Values the motor cannot give are clamped when it pulses.
    static Strength LightPulse();
    static void SetLightPulse(Strength strength);

    // Looks for a motor; the application does so when it opens a window.
    static void OpenMotor();
};

}  // namespace engine
