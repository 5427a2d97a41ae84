/*
 * Fills the shop with tagged pieces while the board is empty, then works out each next drag from
 * the board alone. No progress is stored: the number of pieces laid picks both the stall to lift
 * from and the tile to drop on, so stall order and column order have to match.
 */
#include "content/tutorial/StarterLine.h"

#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "content/tutorial/StepBuilder.h"
#include "engine/scene/Object.h"

using namespace engine;
using namespace TemplateSystems;

namespace content {
namespace {

constexpr TutorialStepID kTag = TutorialStepID::Start_Attack2;
constexpr int kUpright = 0;
// The line runs up this row of tiles, one piece from each stall.
constexpr int kRow = 1;
constexpr int kFirstColumn = 1;

bool OffersStarterPiece(const PipeShopItem& stall) {
    return stall.CurrentPipe() && stall.CurrentPipe()->tutorial == kTag;
}

}  // namespace

void OfferStarterLine() {
    const PipeLineManager& board = *PipeLineManager::Instance();
    PipeShopController& shop = *board._pipeShopController;
    // A tagged piece in the first stall means the offer stands already, so a repeated call leaves
    // the shop alone.
    if (!board.GetAllPipes().empty() || OffersStarterPiece(*shop.pipeShopItems.front())) return;
    shop.ClearAllShopPipes();
    for (int slot = 0; slot < shop.pipeShopItems.Count(); ++slot) {
        const auto kind = slot == 0 ? PipeLine::PipeType::Pipe_HouseSpawner : PipeLine::PipeType::Pipe_I;
        shop.CreatePipeInSlot(slot, shop.FindPipeDataByType(kind), kUpright, kTag);
    }
}

std::optional<TutorialCue> StarterLineCue() {
    const PipeLineManager& board = *PipeLineManager::Instance();
    const auto& stalls = board._pipeShopController->pipeShopItems;
    const int laid = board.GetAllPipes().Count();
    // With two pieces laid, stall 2 must still hold its tagged piece and columns 1 and 2 must be
    // filled; the hand then points to column 3.
    if (!stalls.HasIndex(laid) || !OffersStarterPiece(*stalls[laid])) return std::nullopt;
    for (int i = 0; i < laid; ++i) {
        if (!board.GetTileAt(kRow, kFirstColumn + i)->HasPipe()) return std::nullopt;
    }
    return TutorialCue::Drag(stalls[laid]->_pipePosition->Position(),
                             board.GetTileAt(kRow, kFirstColumn + laid)->Owner().Position(),
                             "A new chapter needs a new\n" + Stress("troop line") + ". Lay one!");
}

}  // namespace content
