#pragma once

#include "engine/core/List.h"
#include "engine/scene/Object.h"

// Switches cameras on one after another, for a scripted sequence.
class CameraSwitcher : public engine::Component {
public:
    struct CameraToggle {
        engine::Ref<engine::Object> cameraObject;
        // Seconds after the entry before it.
        float toggleTime = 0;
    };

    engine::List<CameraToggle> cameraToggles;

private:
    void Start() override { StartRoutine(SwitchInTurn(cameraToggles)); }

    static engine::Routine SwitchInTurn(engine::List<CameraToggle> toggles) {
        for (const CameraToggle& toggle : toggles) {
            co_await engine::Seconds{toggle.toggleTime};
            if (toggle.cameraObject) toggle.cameraObject->SetActive(true);
        }
    }
};
