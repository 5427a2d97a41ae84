/*
 * Plays the result screens' entrances as routines, started by UIManager's level-complete and
 * game-over events. Each one first hides its elements, then brings them in step by step. Waits and
 * tweens both run on real time, so they stay in step whatever happens to game time.
 */
#include "framework/screens/UIAnimator.h"

#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/UIManager.h"

using namespace engine;

namespace UISystems {
namespace {

constexpr float kRibbonDrop = 250;
constexpr float kRibbonSeconds = 0.5f;
constexpr float kTextSeconds = 0.3f;
constexpr float kStarSeconds = 0.2f;
constexpr float kButtonSeconds = 0.2f;
constexpr float kHomeSeconds = 0.5f;

// Earlier tweens are killed first, or one still running would scale the element up again.
void Shrink(Object& element) {
    Tweens::Kill(element);
    element.SetLocalScale(0);
}

void SpringUp(Object& element, float seconds) {
    Tweens::Scale(element, 1, seconds).SetEase(Ease::Spring).SetUnscaled();
}

}  // namespace

void UIAnimator::Start() {
    // Read before an entrance displaces the ribbon, because each one drops it back to this height.
    if (topRibbon) ribbonRestY = UiRect::Of(*topRibbon).AnchoredPosition().y;
    UIManager::onLevelCompleteSet.Add(this, [this](int starsCount) {
        // Two entrances at once would scale the same elements against each other.
        entrance.Stop();
        entrance = StartRoutine(EnterLevelComplete(starsCount));
    });
    UIManager::onGameoverSet.Add(this, [this] { StartRoutine(EnterGameover()); });
}

Routine UIAnimator::EnterLevelComplete(int starsCount) {
    UiRect& ribbon = UiRect::Of(*topRibbon);
    ribbon.SetAnchoredY(ribbonRestY + kRibbonDrop);
    Shrink(*levelCompleteTextContainer);
    List<Ref<Object>> stars;
    for (const Object* slot : starsContainer->Children()) stars.Add(slot->Children().front());
    for (const Ref<Object>& star : stars) Shrink(*star);
    Shrink(*nextButton);

    Tweens::AnchoredMoveY(ribbon, ribbonRestY, kRibbonSeconds).SetEase(Ease::Spring).SetUnscaled();
    co_await RealSeconds{kRibbonSeconds};
    SpringUp(*levelCompleteTextContainer, kTextSeconds);
    co_await RealSeconds{kTextSeconds};
    // The smaller count wins: 5 stars on 3 slots show 3, and 0 stars lead straight to the button.
    for (int i = 0; i < std::min(starsCount, stars.Count()); ++i) {
        SpringUp(*stars[i], kStarSeconds);
        co_await RealSeconds{kStarSeconds};
    }
    SpringUp(*nextButton, kButtonSeconds);
}

Routine UIAnimator::EnterGameover() {
    Shrink(*homeButton);
    co_await RealSeconds{kHomeSeconds};
    SpringUp(*homeButton, kHomeSeconds);
}

}  // namespace UISystems
