#pragma once

#include <functional>
#include <optional>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "run/tutorial/TutorialCue.h"

namespace engine {
class CanvasGroup;
class Label;
class Spotlight;
class UiRect;
}  // namespace engine
namespace UISystems {
enum class GameState;
}

class TutorialHand;

// Keeps a step's hand, cut-out and words on its cue, which moves with the camera, with sliding pages and with what the
// player has done so far. It lets no other action through. Without a cue it stands aside altogether.
class TutorialGuide : public engine::Component {
public:
    using CueFinder = std::function<std::optional<TutorialCue>()>;

    CueFinder findCue;
    // It also stands aside for any other screen, such as a skill pick.
    UISystems::GameState screen{};
    // Over everything that it shows.
    engine::Ref<engine::CanvasGroup> group;
    // Its parent is the speech bubble.
    engine::Ref<engine::Label> words;
    engine::Ref<TutorialHand> hand;
    // Keeps the hand out of sight while `inputLock` is active, so that what it shows can always be done.
    engine::Ref<engine::CanvasGroup> handGroup;
    engine::Ref<engine::Object> inputLock;
    // A way through the lock where the step's cut-out will settle. The words and the light are there from the first
    // frame, and a player who does at once what they ask must not be ignored. Null for a hint.
    engine::Ref<engine::UiRect> lockOpening;
    // Rings at the two ends of a piece's way.
    engine::List<engine::Ref<engine::Object>> dragMarks;

    // The rest is null for a hint, which leaves the player free.
    engine::Ref<engine::Spotlight> overlay;
    // The joystick answers only where no overlay does, so for a ride these cover the buttons instead.
    engine::Ref<engine::Object> rideCovers;
    engine::Ref<engine::Object> joystick;
    engine::Ref<engine::Component> pieceInput;

    // Whether the player is being asked to watch.
    bool IsWaiting() const;

private:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
    void OnDisable() override;
    std::optional<TutorialCue> Cue() const;
    void Refresh();
    void ShowHand(const TutorialCue& cue);
    void ShowOverlay(const TutorialCue& cue);
    void OpenLock(const std::optional<TutorialCue>& cue);
    void Admit(bool riding, bool dragging);
};
