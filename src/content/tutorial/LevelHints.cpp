#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "content/tutorial/Lessons.h"
#include "content/tutorial/LineWords.h"
#include "content/tutorial/StepBuilder.h"
#include "engine/scene/Object.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/tutorial/TutorialHint.h"
#include "run/tutorial/TutorialManager.h"
#include "run/tutorial/TutorialStepController.h"

using namespace engine;
using namespace TemplateSystems;

namespace content {
namespace {

constexpr float kLineEndSeconds = 8;
constexpr float kTwinSeconds = 6;

// Between waves, with no lesson on the screen.
bool IsFreeToSpeak() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance();
    const Ref<TutorialStepController> step = tutorial ? tutorial->CurrentStepController() : nullptr;
    return UISystems::UIManager::IsGame() && GameManager::Instance()->CurrentPhase() == GamePhase::BuildPhase &&
           !(step && step->Owner().IsActive());
}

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

// A piece from the shop that is let go over a piece that is not its twin flies back unbought.
class DropWatch {
public:
    // True in the first frame after such a drop.
    bool HasJustFlownBack() {
        const Ref<PipeLine> piece = PieceInHand();
        const bool wasRefused = !piece && wouldFlyBack;
        wouldFlyBack = false;
        if (piece) {
            const Ref<TilePipe> tile = piece->GetTargetTile();
            wouldFlyBack = piece->GetShopItem() && tile && tile->HasPipe() && !piece->CanUpgrade(tile->pipe);
        }
        return wasRefused;
    }

private:
    bool wouldFlyBack = false;
};

}  // namespace

void AddLevelHints(StepBuilder& steps) {
    TutorialHint& lineEnd = steps.AddLevelHint("LineEndHint");
    TutorialHint& twin = steps.AddLevelHint("TwinHint");

    lineEnd.shownKey = kEndRuleSaidKey;
    lineEnd.text = MendingWords(LineFault::BlockedEnd);
    lineEnd.seconds = kLineEndSeconds;
    lineEnd.goesOn = [] { return IsFreeToSpeak() && FindLineFault() == LineFault::BlockedEnd; };
    lineEnd.isDue = [&lineEnd, &twin] { return !PieceInHand() && !twin.IsShowing() && lineEnd.goesOn(); };

    twin.shownKey = "TwinRuleSaid";
    twin.text =
        "Only its " + Stress("twin") + ", facing the same\nway, takes a piece dropped on it.\nPieces cannot be turned.";
    twin.seconds = kTwinSeconds;
    twin.isDue = [&lineEnd, watch = DropWatch()]() mutable {
        return watch.HasJustFlownBack() && IsFreeToSpeak() && !lineEnd.IsShowing();
    };
}

}  // namespace content
