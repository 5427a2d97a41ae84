/*
 * Carries one launch from start to end: the constructor applies the settings, Step simulates a
 * frame, Draw shows it, and the destructor takes everything down. A window is not opened until
 * OpenWindow or RequireGraphics asks for one, and Step itself asks for neither. The order of the
 * stages in Step matters, since each works on what the ones before it left.
 */
#include "engine/platform/Application.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/paint/UiRenderer.h"

namespace engine {
Application::Application(const ApplicationSettings& settings) {
    // Comes first, so that it cannot wipe what the settings put in place below.
    ProcessState::ResetAll();
    Random::Seed(settings.seed);
    Screen::SetSize(settings.screenSize);
    Renderer::SetOverlay(DrawUi, PlanUi);
    if (!settings.saveFolder.empty()) Store::Open(settings.saveFolder);
}

Application::~Application() {
    // The objects hear of the quit while they all still exist, and the save follows their end, so
    // what they store in either step is still written. The window is a member and outlives this
    // body, so its GL context is still there when the graphics are released.
    World::Get().NotifyQuit();
    World::Get().DestroyEverything();
    Store::Save();
    Renderer::ReleaseGraphics();
    ProcessState::ResetAll();
}

void Application::Step(float seconds) {
    World& world = World::Get();
    Time::BeginFrame(seconds);
    Input::BeginFrame();
    EventSystem::BeginFrame();

    world.RunStarts();

    // A frame may hold several fixed steps or none, depending on how much time has gathered.
    while (Time::NextFixedStep()) {
        Physics::BeginStep();
        world.RunHook(Hook::FixedStep);
        Physics::FinishStep(Time::kFixedDelta);
    }
    Physics::Interpolate(Time::FixedStepFraction());

    world.RunHook(Hook::Update);
    Tweens::Advance();
    Routines::Resume();

    // The engine's own stages: a fault that gets past their objects costs the stage this frame, not the game.
    Guard(nullptr, [] { Navigation::Step(Time::Delta()); });
    Guard(nullptr, [] { Animator::AdvanceAll(Time::Delta()); });
    Guard(nullptr, [] { Renderer::Step(); });

    world.RunHook(Hook::LateUpdate);

    world.FlushDestroyed();
    Scenes::Advance();
    Guard(nullptr, [] { EventSystem::EndFrame(); });

    Analytics::Initialise();
    if (Mixer* mixer = Audio::Output()) mixer->Update();
    Store::Save();
}

void Application::SetBackground(bool value) {
    if (std::exchange(inBackground, value) == value) return;
    // The objects are told before the Store settles, so what they save on their way out is made
    // durable too.
    World::Get().NotifyBackground(value);
    if (Mixer* mixer = Audio::Output()) mixer->SetSuspended(value);
    if (!value) return;
    Input::CancelTouches();
    // A phone may end a game in the background without another word.
    Store::Settle();
}

Window& Application::OpenWindow(const std::string& title) {
    if (windowIsVisible) return *window;
    // An offscreen window may be open already. What was made in its context is released before the
    // new window takes its place.
    Renderer::ReleaseGraphics();
    window = Window::OpenVisible(title, Screen::Size());
    // Set only once the window has opened: if that throws, a later call tries again.
    windowIsVisible = true;
    return *window;
}

void Application::RequireGraphics() {
    if (!window) window = Window::OpenOffscreen();
}

void Application::Draw() {
    RequireGraphics();
    if (windowIsVisible) {
        Guard(nullptr, [] { Renderer::Draw(); });
        window->Present();
    } else {
        Guard(nullptr, [] { Renderer::DrawOffscreen(); });
    }
}

bool Application::SaveScreenshot(const std::filesystem::path& file) {
    RequireGraphics();
    return Renderer::SaveScreenshot(file.string());
}

}  // namespace engine
