/*
 * Keeps the player's vibration switch, stores it as 1 or 0, and passes pulses on to
 * HapticFeedbackController while it is on.
 */
#include "framework/sound/Vibration_Manager.h"

#include "data/PlayerPrefsManager.h"
#include "framework/sound/HapticFeedbackController.h"

using UISystems::PlayerPrefsManager;

void Vibration_Manager::Wake() {
    if (!*first) *first = this;
}

void Vibration_Manager::GetData() {
    isVibration = PlayerPrefsManager::GetVibrationState() == 1;
}

void Vibration_Manager::SetVibration(bool value) {
    isVibration = value;
    PlayerPrefsManager::SetVibrationState(value ? 1 : 0);
    // Follows the assignment, because Vibrate tests the new value: switching off stays silent.
    Vibrate(engine::HapticType::Selection);
}

void Vibration_Manager::Vibrate(engine::HapticType type) const {
    if (isVibration) HapticFeedbackController::TriggerHaptics(type);
}
