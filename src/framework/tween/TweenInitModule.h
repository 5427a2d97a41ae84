/*
 * Adds the Tween component to the initialiser's owner, then passes the three counts and the
 * logging flag to the static Tween::Init, and last hands the easing settings to Ease.
 */
#pragma once

#include "framework/startup/InitModule.h"
#include "framework/startup/Initialiser.h"
#include "framework/tween/Tween.h"

namespace Corvex::QuarnTween {

// Puts the tween driver on the start-up object.
class TweenInitModule : public InitModule {
public:
    EasingSettings easingSettings;
    int tweensUpdateCount = 300;
    int tweensFixedUpdateCount = 30;
    int tweensLateUpdateCount = 0;
    bool verboseLogging = false;

    TweenInitModule() { moduleName = "Tween"; }

    void CreateComponent(Initialiser& initialiser) override {
        initialiser.Owner().Add<Tween>();
        Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, verboseLogging);
        Ease::Initialise(easingSettings);
    }
};

}  // namespace Corvex::QuarnTween
