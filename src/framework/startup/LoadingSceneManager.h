#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class Slider;
struct SceneLoad;
}  // namespace engine

// Loads a scene behind a loading screen, which then fades away over it. A quick load is drawn out, so that the screen
// does not merely flash by.
class LoadingSceneManager : public engine::Component {
public:
    std::string targetScene;
    // These fade.
    engine::Ref<engine::Image> backgroundImage;
    engine::List<engine::Ref<engine::Image>> iconImages;
    engine::Ref<engine::Label> textLoading;
    // This goes at once.
    engine::Ref<engine::Object> loadingObject;
    // Without one the load is not drawn out.
    engine::Ref<engine::Slider> progressBar;

    void LoadScene() { StartRoutine(Load()); }

private:
    void Start() override;

    engine::Routine Load();
    engine::Routine ShowProgress(engine::Shared<engine::SceneLoad> load, float startTime);
    engine::Routine CreepTo(float value);
    void FadeAway();
};
