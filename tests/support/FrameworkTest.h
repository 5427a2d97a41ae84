#pragma once

#include "content/scenes/SceneParts.h"
#include "content/scenes/Services.h"
#include "engine/scene/Find.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "support/EngineTest.h"

// An otherwise empty scene in which the game's own services are at work: the tween driver, pools, the update hub,
// sound, haptics, input, particles and floating texts.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() { StartServices(); }

    // Needed again after a relaunch or a change of scene.
    static void StartServices() {
        content::SceneParts scene;
        scene.managers = engine::Object::Create("Services");
        content::BuildServices(scene);
        engine::FindFirst<Corvex::ParticlesController>()->Initialise();
        engine::FindFirst<Corvex::FloatingTextController>()->Inititalise();
    }
};
