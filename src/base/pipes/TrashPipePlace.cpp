/*
 * Pays gold for a piece dropped on it and takes that piece off the board, while the game's phase
 * events show or hide its own object.
 */
#include "base/pipes/TrashPipePlace.h"

#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopConfig.h"
#include "engine/scene/Object.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems {
namespace {

constexpr double kRefundShare = 0.5;

}  // namespace

void TrashPipePlace::OnEnable() {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a game manager the flag stays false, so a later enable tries again. Once subscribed,
    // further enables add nothing.
    if (isListening || !game) return;
    isListening = true;
    game->OnBuildPhaseStart.Add(this, &TrashPipePlace::EnableTrashPipePlace);
    game->OnCombatPhaseStart.Add(this, &TrashPipePlace::DisableTrashPipePlace);
}

void TrashPipePlace::EnableTrashPipePlace() {
    Owner().SetActive(true);
}

void TrashPipePlace::DisableTrashPipePlace() {
    Owner().SetActive(false);
}

void TrashPipePlace::OnDrop(IDraggable& draggable) {
    if (const Ref<PipeLine> piece = dynamic_cast<PipeLine*>(&draggable)) DeletePipe(*piece);
}

void TrashPipePlace::DeletePipe(PipeLine& pipe) {
    PipeLineManager& board = *PipeLineManager::Instance();
    // The cost is read before the piece is destroyed. Half is rounded up: a cost of 5 gives 2.5,
    // paid as 3.
    if (pipe.CurentPipeData) GameManager::Instance()->AddGold(CeilToInt(pipe.CurentPipeData->pipeCost * kRefundShare));
    board.DestroyPipe(pipe);
    board.CheckAndConnectPaths();
}

}  // namespace TemplateSystems
