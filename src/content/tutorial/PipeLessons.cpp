#include <algorithm>

#include "base/pipes/GuidedMove.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "content/scenes/SceneParts.h"
#include "content/tutorial/Lessons.h"
#include "content/tutorial/StepBuilder.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "run/hud/UIGameCtr.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialManager.h"

using namespace engine;
using namespace TemplateSystems;

namespace content {
namespace {

// From the stall that offers the step's piece to the one tile that takes it.
std::optional<TutorialCue> DragCue(const PipeLineManager& board, TutorialStepID step, const std::string& text) {
    const Vec2 offset = std::ranges::find(kGuidedMoves, step, &GuidedMove::step)->tile;
    const Vec3 tile = board._tileContainer->Position() + Vec3(offset.x, 0, offset.y);
    for (const Ref<PipeShopItem>& stall : board._pipeShopController->pipeShopItems) {
        const Ref<PipeLine> piece = stall->CurrentPipe();
        if (piece && piece->tutorial == step) return TutorialCue::Drag(stall->_pipePosition->Position(), tile, text);
    }
    return std::nullopt;
}

// The line that the first lesson lays, as the shop offers it.
struct LaidPiece {
    TutorialStepID step;
    const char* id;
    int rotation;
};
constexpr LaidPiece kFirstLine[] = {{TutorialStepID::Tutorial_Begin, "1", 1},
                                    {TutorialStepID::Pick_Pipe_1, "6", 1},
                                    {TutorialStepID::Pick_Pipe_2, "7", 1},
                                    {TutorialStepID::Pick_Pipe_3, "6", 0}};

// The merges are made on the first lesson's line. A player who lost the first fight comes back to a new level and an
// empty board, where they could never be made, and every piece but the one shown would stay frozen.
void LayFirstLineAgain(PipeLineManager& board) {
    if (!Tutorial::IsRunning(TutorialStepID::Merge_Pipe_1) || !board.GetAllPipes().empty()) return;
    for (const LaidPiece& piece : kFirstLine) {
        const Vec2 offset = std::ranges::find(kGuidedMoves, piece.step, &GuidedMove::step)->tile;
        const Ref<TilePipe> tile =
            board.GetAllTiles().Find([&](const Ref<TilePipe>& each) { return each->position == offset; });
        if (tile) board._pipeShopController->GivePipe(piece.id, piece.rotation, *tile);
    }
    board.CheckAndConnectPaths();
}

}  // namespace

void AddPipeLessons(SceneParts& scene, StepBuilder& steps) {
    PipeLineManager& board = *scene.world->GetInChildren<PipeLineManager>();
    // After the level's start has laid out the new board.
    TutorialManager::onTutorialStepStarted.Add(&board, [&board](TutorialStepID step) {
        if (step == TutorialStepID::Merge_Pipe_1) board.CallAfter(0, [&board] { LayFirstLineAgain(board); });
    });
    const auto addDrag = [&](TutorialStepID step, const std::string& text, std::optional<Place> wordsAt = {}) {
        // The fight may have left the rider, and the camera with him, far from the board.
        steps.AddLevelStep(step, {.cue = [&board, step, text] { return DragCue(board, step, text); },
                                  .wordsAt = wordsAt,
                                  .cameraOn = board._tileContainer});
    };
    const auto addTap = [&](TutorialStepID step, const Button& button, const std::string& text) {
        steps.AddLevelStep(step, {.cue = [&button, text] { return TutorialCue::Tap(button.Owner(), text); }});
    };
    const Button& fight = *scene.hud->FightButton();

    using enum TutorialStepID;
    addDrag(Tutorial_Begin, "Zombies are coming!\nDrag the " + Stress("house") + " onto the board.");
    addDrag(Pick_Pipe_1, "Soldiers travel by pipe.\nJoin a " + Stress("pipe") + " to the house.");
    addDrag(Pick_Pipe_2, "Pieces cannot be turned, so\na " + Stress("corner") + " bends the line.");
    addTap(Reroll, *scene.hud->RollButton(), "Sold out!\nTap " + Stress("Reroll") + " for new pieces.");
    addDrag(Pick_Pipe_3, "Add this pipe. Every " + Stress("+1 gate") + "\ngives you an extra soldier.");
    addTap(Start_Attack, fight, "Your troop line is ready.\nTap " + Stress("Fight") + "!");

    // The one place where a drop that is refused is explained: a piece goes back from all but its twin.
    addDrag(Merge_Pipe_1,
            "Well held! Drop a pipe on its twin,\nfacing the same way, to " + Stress("merge") +
                ".\nOn any other piece it goes back.",
            StepBuilder::kOverConveyor);
    addDrag(Merge_Pipe_2, "A merged gate is stronger.\n" + Stress("Merge") + " the other pipe too.");
    addDrag(Merge_Troop, "Merge the " + Stress("houses") + " for\nstronger soldiers.");
    addTap(Start_Attack_2, fight, "Tap " + Stress("Fight") + "! Drag on open ground\nand I will ride into battle.");
}

}  // namespace content
