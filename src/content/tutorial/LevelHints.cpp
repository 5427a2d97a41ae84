/*
 * Sets up the hint that explains a blocked line end, and decides when it may appear: in the build
 * phase, with no tutorial step on the screen and no piece in the player's hand.
 */
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "content/tutorial/Lessons.h"
#include "content/tutorial/LineWords.h"
#include "content/tutorial/StepBuilder.h"
#include "engine/scene/Object.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/tutorial/TutorialHint.h"
#include "run/tutorial/TutorialManager.h"

using namespace engine;
using namespace TemplateSystems;

namespace content {
namespace {

constexpr float kLineEndSeconds = 8;

// Between waves, with no lesson on the screen.
bool IsFreeToSpeak() {
    // A missing manager counts as no step on the screen.
    const Ref<TutorialManager> tutorial = TutorialManager::instance();
    return UISystems::UIManager::IsGame() && GameManager::Instance()->CurrentPhase() == GamePhase::BuildPhase &&
           !(tutorial && tutorial->IsStepOnScreen());
}

// A piece can be dragged from the board or from a shop stall, so both are searched. Null when none
// is held.
Ref<PipeLine> PieceInHand() {
    const PipeLineManager& board = *PipeLineManager::Instance();
    for (const Ref<PipeLine>& piece : board.GetAllPipes()) {
        if (piece->IsDragging()) return piece;
    }
    for (const Ref<PipeShopItem>& stall : board._pipeShopController->pipeShopItems) {
        if (stall->CurrentPipe() && stall->CurrentPipe()->IsDragging()) return stall->CurrentPipe();
    }
    return nullptr;
}

}  // namespace

void AddLevelHints(StepBuilder& steps) {
    TutorialHint& lineEnd = steps.AddLevelHint("LineEndHint");
    // FightStep sets the same key when it gives this advice, so either one counts as having said
    // it.
    lineEnd.shownKey = kEndRuleSaidKey;
    lineEnd.text = MendingWords(LineFault::BlockedEnd);
    lineEnd.seconds = kLineEndSeconds;
    lineEnd.goesOn = [] { return IsFreeToSpeak() && FindLineFault() == LineFault::BlockedEnd; };
    // Starting is stricter than going on: the hint waits until a dragged piece is let go, but once
    // shown it may stay through a drag. The lambda refers to lineEnd, which must outlive this
    // call.
    lineEnd.isDue = [&lineEnd] { return !PieceInHand() && lineEnd.goesOn(); };
}

}  // namespace content
