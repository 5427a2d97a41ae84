/*
 * Runs a scene load as a routine that holds the new scene back until the loading screen is done.
 * Load lets ShowProgress drive the bar, then allows activation and starts the fades. With a bar, a
 * load that took under two seconds is padded by creeping the bar on in small steps.
 */
#include "framework/startup/LoadingSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

namespace {

constexpr float kMinimumSeconds = 2;
// The share of the bar that stands for the real load, and how far the bar then creeps on its own.
constexpr float kLoadShare = 0.5f;
constexpr float kCreepEnd = 0.95f;
constexpr float kCreepStep = 0.005f;
constexpr float kCreepInterval = 0.01f;
constexpr float kHalfwayHold = 0.5f;
constexpr float kFinalHold = 0.3f;
constexpr float kFadeSeconds = 1;

}  // namespace

void LoadingSceneManager::Start() {
    // The routine and the fades have to outlive the scene being replaced.
    Owner().KeepAcrossScenes();
    LoadScene();
}

Routine LoadingSceneManager::Load() {
    if (targetScene.empty()) {
        LOG_ERROR("Target scene name is empty or null!");
        co_return;
    }
    const float startTime = Time::Now();
    co_await NextFrame{};

    const Shared<SceneLoad> load = Scenes::Load(targetScene);
    // Set before the next wait, or the scene could appear while the bar is still unfinished.
    load->allowActivation = false;
    if (progressBar) co_await ShowProgress(load, startTime);
    co_await Seconds{kFinalHold};

    if (progressBar) progressBar->SetValue(1);
    load->allowActivation = true;
    FadeAway();
}

Routine LoadingSceneManager::ShowProgress(Shared<SceneLoad> load, float startTime) {
    progressBar->Owner().SetActive(true);
    while (load->progress < SceneLoad::kBuilt) {
        // Half of kBuilt gives 0.5 * 0.5, a bar at 0.25.
        progressBar->SetValue(Clamp01(load->progress / SceneLoad::kBuilt) * kLoadShare);
        co_await NextFrame{};
    }
    if (Time::Now() - startTime >= kMinimumSeconds) co_return;
    // The loop ends without drawing its last value, so the bar may still be short of half.
    co_await CreepTo(kLoadShare);
    co_await Seconds{kHalfwayHold};
    // From 0.5 to 0.95 in steps of 0.005 is about 90 waits of 0.01 seconds, so roughly 0.9 seconds
    // or more.
    co_await CreepTo(kCreepEnd);
}

Routine LoadingSceneManager::CreepTo(float value) {
    while (progressBar->Value() < value) {
        progressBar->SetValue(progressBar->Value() + kCreepStep);
        co_await Seconds{kCreepInterval};
    }
}

void LoadingSceneManager::FadeAway() {
    loadingObject->SetActive(false);
    Tweens::Fade(*backgroundImage, 0, kFadeSeconds);
    Tweens::Fade(*textLoading, 0, kFadeSeconds);
    for (const Ref<Image>& icon : iconImages) Tweens::Fade(*icon, 0, kFadeSeconds);
}
