/*
 * Turns a kind of pulse into an amplitude and a duration, and plays it as a rumble on the first
 * haptic device that SDL offers. Pulses are felt only after OpenMotor has found a motor, but Pulse
 * raises its event either way.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/core/Static.h"

namespace engine {
namespace {

constexpr int kFullAmplitude = 255;
constexpr int kLongestPulse = 1000;
constexpr Haptics::Strength kLight{.amplitude = 40, .duration = 20};
constexpr Haptics::Strength kMedium{.amplitude = 120, .duration = 40};
constexpr Haptics::Strength kHeavy{.amplitude = kFullAmplitude, .duration = 80};

// Runs when the shared motor is let go. It also gives back the subsystem that OpenMotor started.
void CloseMotor(SDL_Haptic* motor) {
    SDL_HapticClose(motor);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

struct HapticsState {
    Haptics::Strength light = kLight;
    std::shared_ptr<SDL_Haptic> motor;
};

Static<HapticsState> state;

Haptics::Strength StrengthOf(HapticType type) {
    switch (type) {
        case HapticType::Selection:
        case HapticType::LightImpact:
            return state->light;
        case HapticType::Success:
        case HapticType::Warning:
        case HapticType::MediumImpact:
            return kMedium;
        case HapticType::Failure:
        case HapticType::HeavyImpact:
            break;
    }
    return kHeavy;
}

}  // namespace

void Haptics::Pulse(HapticType type) {
    if (state->motor) {
        const Strength strength = StrengthOf(type);
        // SDL takes the strength as a share from 0 to 1: an amplitude of 120 gives about 0.47, and
        // 300 is clamped to 1.
        const float share = std::clamp(strength.amplitude, 0, kFullAmplitude) / static_cast<float>(kFullAmplitude);
        SDL_HapticRumblePlay(state->motor.get(), share, std::clamp(strength.duration, 0, kLongestPulse));
    }
    onPulse.Raise(type);
}

Haptics::Strength Haptics::LightPulse() {
    return state->light;
}

void Haptics::SetLightPulse(Strength strength) {
    state->light = strength;
}

void Haptics::OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    SDL_Haptic* motor = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    // No motor is held yet, so CloseMotor will not run and the subsystem is given back here.
    if (!motor) return SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    state->motor.reset(motor, CloseMotor);
    // A device that cannot rumble is closed again, and Pulse then finds no motor.
    if (SDL_HapticRumbleInit(motor) != 0) state->motor.reset();
}

}  // namespace engine
