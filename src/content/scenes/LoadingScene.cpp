/*
 * Assembles the loading screen: the start-up objects, the global object and a camera, then a
 * canvas whose LoadingSceneManager learns which scene to load. The helpers create the pictures,
 * the title and the progress bar, and store them in the manager's fields as they go. They run from
 * back to front, so the sky must be added first or it would cover the rest.
 */
#include "content/scenes/LoadingScene.h"

#include "content/kit/Kit.h"
#include "content/scenes/StartUp.h"
#include "engine/render/Camera.h"
#include "framework/Global.h"
#include "framework/startup/LoadingSceneManager.h"
#include "framework/startup/Nuvel.h"
#include "framework/tween/TweenBehaviours.h"

using namespace engine;

namespace content {
namespace {

// Over every canvas of the scene that it fades away on.
constexpr int kLoadingOrder = 100;

void AddScenery(LoadingSceneManager& loading) {
    loading.backgroundImage = AddImage(loading, "Sky", Place::Fill(), {.sprite = "ui/title_sky"});
    loading.backgroundImage->fullBleed = true;
    // The stars, the skyline, the glow and the emblem are collected in iconImages, while the sky
    // has a field to itself.
    loading.iconImages.Add(AddImage(loading, "Stars", Place::TopBand(700), {.sprite = "ui/title_stars"}));
    // It reaches below the safe area, so that no sky shows under the hills.
    loading.iconImages.Add(AddImage(loading, "Skyline", Place::BottomBand(900, -100), {.sprite = "ui/title_skyline"}));
}

void AddTitle(LoadingSceneManager& loading) {
    // Shared by the glow and the emblem to keep them concentric. At 900 against 470, the glow
    // reaches 215 past the emblem on each side.
    const Vec2 emblemPlace{0, 430};
    loading.iconImages.Add(AddImage(loading, "Glow", Place::Center(Vec2(900), emblemPlace),
                                    {.sprite = UiSprites::Glow, .color = UiColors::Yellow.WithAlpha(0.4f)}));
    loading.iconImages.Add(AddIcon(loading, "Emblem", Place::Center(Vec2(470), emblemPlace), "emblem"));
    loading.textLoading = AddLabel(loading, "Title", Place::Center({1000, 240}, {0, 90}),
                                   {.text = "Duskhold", .size = 190, .color = UiColors::Yellow});
}

void AddProgress(LoadingSceneManager& loading) {
    using namespace Corvex::QuarnTween;
    // It goes when the load is done, and with it the screen stops taking touches.
    loading.loadingObject = AddRect(loading, "Progress").Owner();
    // A fully clear dimmer darkens nothing; it is here to catch touches. It has to sit under
    // loadingObject in order to go away with it.
    AddDimmer(loading.loadingObject, Colors::Clear);
    loading.progressBar = AddBar(loading.loadingObject, "Bar", Place::Bottom({760, 52}, {0, 110}),
                                 {.color = UiColors::Yellow, .value = 0})
                              .slider;

    Object& caption =
        AddLabel(loading.loadingObject, "Caption", Place::Bottom({600, 70}, {0, 176}), {.text = "Loading..."}).Owner();
    caption.Add<CanvasGroup>();
    // The yoyo loop takes 0.6 seconds to reach half opacity and 0.6 to return, so one pulse lasts
    // 1.2 seconds, and it repeats without end.
    DoFadeTween& pulse = caption.Add<DoFadeTween>();
    pulse.target = 0.5f;
    pulse.duration = 0.6f;
    pulse.loopType = Corvex::QuarnTween::LoopType::Yoyo;
    pulse.loopAmount = DoFadeTween::kEndless;
}

}  // namespace

void BuildLoadingScene(std::string targetScene) {
    BuildStartUp();
    Object& global = Object::Create("Global");
    global.Add<Global>();
    global.AddChild("Analytics").Add<Nuvel>();
    Object::Create("Camera").Add<Camera>();

    LoadingSceneManager& loading = CreateCanvas("LoadingScreen", kLoadingOrder).Owner().Add<LoadingSceneManager>();
    loading.targetScene = std::move(targetScene);
    AddScenery(loading);
    AddTitle(loading);
    AddProgress(loading);
}

}  // namespace content
