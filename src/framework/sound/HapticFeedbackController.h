#pragma once

#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Component.h"

// Spaces haptic pulses out, so that a flurry of blows does not become one long buzz.
class HapticFeedbackController : public engine::Component {
public:
    static inline engine::StaticEvent<bool> OnHapticsEnabledChanged;
    bool _hapticsPaused = false;

    // A forced pulse does not wait for the gap after the last one.
    static void TriggerHaptics(engine::HapticType type, bool force = false);

private:
    void Wake() override;
    void Update() override;

    static inline engine::Static<engine::Ref<HapticFeedbackController>> _instance;
    float _hapticTimer = 0;
    bool _currentlyActive = false;
};
