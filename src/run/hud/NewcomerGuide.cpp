#include "run/hud/NewcomerGuide.h"

#include "engine/store/Store.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/conveyor/MergeCardHeros.h"
#include "run/hud/UIGameCtr.h"
#include "run/timed/UIElementGuide.h"
#include "run/tutorial/TutorialManager.h"

using namespace engine;
using UISystems::UIManager;

namespace {

// Cards pile up on the belt all through the first chapter, whose lessons end with this one.
constexpr TutorialStepID kLastLessonOfTheFirstChapter = TutorialStepID::Start_Attack_2;

}  // namespace

bool NewcomerGuide::WasShown() {
    return Store::GetInt(kShownKey) != 0;
}

void NewcomerGuide::MarkShown() {
    Store::SetInt(kShownKey, 1);
}

void NewcomerGuide::Start() {
    GameManager::Instance()->OnBuildPhaseStart.Add(this, [this] { OnBuildPhaseStart(); });
}

void NewcomerGuide::OnBuildPhaseStart() {
    if (!WasShown()) StartRoutine(OpenSoon());
}

Routine NewcomerGuide::OpenSoon() {
    co_await Seconds{kDelaySeconds};
    if (!IsNeeded()) co_return;
    MarkShown();
    // The level waits while the player reads, and the pause screen under the pages holds the long form of them.
    UIManager::instance()->SetMenuPause();
    if (firstGuide) firstGuide->Owner().SetActive(true);
}

bool NewcomerGuide::IsNeeded() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance();
    const bool isInALesson = !tutorial || !TutorialManager::CheckCompleteTutorial(kLastLessonOfTheFirstChapter) ||
                             tutorial->IsStepOnScreen();
    return !WasShown() && !isInALesson && UIManager::IsGame() &&
           GameManager::Instance()->CurrentPhase() == GamePhase::BuildPhase &&
           UIManager::instance()->UIGameplayCtr->mergeCardHerosCtr->Cards().Count() >= kCardsThatPileUp;
}
