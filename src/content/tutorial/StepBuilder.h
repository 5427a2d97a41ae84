#pragma once

#include <functional>
#include <string>

#include "content/kit/Place.h"
#include "engine/core/Shared.h"
#include "run/tutorial/TutorialDirector.h"
#include "run/tutorial/TutorialGuide.h"

namespace engine {
struct Material;
}

class TutorialHint;
class TutorialManager;
class TutorialStepController;

namespace content {

struct SceneParts;

struct StepDesign {
    TutorialGuide::CueFinder cue;
    // Optional.
    std::function<bool()> canBeFinished;
    // Where the words go, clear of what the step is about. By default, just under the top bar.
    std::optional<Place> wordsAt;
    // No overlay: the player may do other things first.
    bool leavesFree = false;
    // Whether the cut-out closes in from afar. While it is wide, only the input lock stops a touch.
    bool closesIn = true;
    // A place on the field to ring, and to lead the rider to.
    engine::Ref<engine::Object> rideTo;
    engine::Ref<engine::Object> cameraOn;
};

// Makes the objects of the tutorial's steps: overlay, cut-out, hand, words and the guides on the ground.
class StepBuilder {
public:
    static inline const engine::Vec2 kWordsSize{980, 200};
    // For when the top of the field must be seen, as while the banner of a cleared wave hangs there.
    static inline const Place kOverConveyor = Place::Bottom(kWordsSize, {0, 30});

    explicit StepBuilder(SceneParts& sceneParts);

    void AddLevelStep(TutorialStepID id, const StepDesign& design);
    void AddMenuStep(TutorialStepID id, const StepDesign& design);
    // A hand and words in the menu that belong to no step, and show whenever there is a cue.
    void AddMenuHint(const StepDesign& design);
    // Words in a level that belong to no step and are said once. The caller tells the hint what to say, and when.
    TutorialHint& AddLevelHint(const std::string& name);
    void AddLesson(TutorialDirector::Lesson lesson) { director->lessons.Add(std::move(lesson)); }

private:
    TutorialGuide& AddStep(TutorialStepID id, UISystems::GameState screen, const StepDesign& design);
    TutorialGuide& AddGuide(engine::Object& object, UISystems::GameState screen, const StepDesign& design);
    void AddWayMarks(TutorialStepController& step, engine::Object& goal);

    SceneParts& scene;
    engine::Shared<engine::Material> wayMaterial;
    engine::Ref<engine::Object> steps;
    engine::Ref<engine::Object> wayMarks;
    engine::Ref<TutorialManager> manager;
    engine::Ref<engine::UiRect> lockOpening;
    engine::Ref<TutorialDirector> director;
};

// Colours the words that matter most in a line of guidance.
std::string Stress(const std::string& words);

}  // namespace content
