#include "engine/platform/Application.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {

Application::Application(const ApplicationSettings& settings) {
    ProcessState::ResetAll();
    Random::Seed(settings.seed);
    Screen::SetSize(settings.screenSize);
}

Application::~Application() {
    World::Get().NotifyQuit();
    World::Get().DestroyEverything();
    ProcessState::ResetAll();
}

void Application::Step(float seconds) {
    World& world = World::Get();
    Time::BeginFrame(seconds);

    world.RunStarts();

    while (Time::NextFixedStep()) {
        world.RunHook(Hook::FixedStep);
        Routines::Resume(Routines::Stage::FixedStep);
    }

    world.RunHook(Hook::Update);
    Routines::Resume(Routines::Stage::Frame);

    world.RunHook(Hook::LateUpdate);
    Routines::Resume(Routines::Stage::EndOfFrame);

    world.FlushDestroyed();
    Scenes::Advance();
}

}  // namespace engine
