/*
 * Sends a haptic pulse through one shared instance while pulses are neither paused nor switched
 * off, and holds back unforced ones until a countdown run by Update has reached zero.
 */
#include "framework/sound/HapticFeedbackController.h"

#include "engine/core/Time.h"
#include "engine/store/Store.h"

namespace {
constexpr float kGapBetweenPulses = 0.3f;
}

void HapticFeedbackController::Wake() {
    *_instance = this;
    _currentlyActive = engine::Store::GetInt("HapticsEnabled", 1) == 1;
}

void HapticFeedbackController::Update() {
    _hapticTimer -= engine::Time::Delta();
}

void HapticFeedbackController::TriggerHaptics(engine::HapticType type, bool force) {
    HapticFeedbackController& controller = **_instance;
    if (controller._hapticsPaused || !controller._currentlyActive) return;
    if (controller._hapticTimer > 0 && !force) return;
    engine::Haptics::Pulse(type);
    // A forced pulse restarts the gap too.
    controller._hapticTimer = kGapBetweenPulses;
}
