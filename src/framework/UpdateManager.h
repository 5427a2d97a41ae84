#pragma once

#include "engine/core/Event.h"
#include "framework/Singletons.h"

// Hands the frame hooks on to plain subscribers, and adds a slow tick for checks that need not run every frame.
class UpdateManager : public ManualSingletonMono<UpdateManager> {
public:
    engine::Event<> OnUpdate;
    engine::Event<> OnFixedUpdate;
    engine::Callback OnLateUpdate;
    // Follows the game clock, and so also ticks while the level is paused.
    engine::Event<> OnUpdateSecond;
    // The period of OnUpdateSecond, read once at the start.
    float _oneSecond = 1;

private:
    void Start() override;
    void Update() override { OnUpdate.Raise(); }
    void FixedStep() override { OnFixedUpdate.Raise(); }
    void LateUpdate() override;

    engine::Routine Tick(float period);
};
