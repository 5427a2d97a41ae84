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
    if (isListening || !game) return;
    isListening = true;
    game->OnBuildPhaseStart.Add(this, &TrashPipePlace::EnableTrashPipePlace);
    game->OnCombatPhaseStart.Add(this, &TrashPipePlace::DisableTrashPipePlace);
}

void TrashPipePlace::EnableTrashPipePlace() {
    Owner().SetActive(true);
}

void TrashPipePlace::DisableTrashPipePlace() {
    SetLit(false);
    Owner().SetActive(false);
}

Vec3 TrashPipePlace::DropPoint() const {
    return (mouth ? *mouth : Owner()).Position();
}

bool TrashPipePlace::IsLit() const {
    return litLook && litLook->IsActive();
}

void TrashPipePlace::SetLit(bool lit) {
    if (litLook) litLook->SetActive(lit);
}

// A piece still in the shop flies back from the bin, so the bin stays dark for it.
void TrashPipePlace::OnDropEnter(IDraggable& draggable) {
    const PipeLine* piece = dynamic_cast<PipeLine*>(&draggable);
    SetLit(piece && !piece->GetShopItem());
}

void TrashPipePlace::OnDrop(IDraggable& draggable) {
    SetLit(false);
    if (const Ref<PipeLine> piece = dynamic_cast<PipeLine*>(&draggable)) DeletePipe(*piece);
}

void TrashPipePlace::DeletePipe(PipeLine& pipe) {
    PipeLineManager& board = *PipeLineManager::Instance();
    if (pipe.CurentPipeData) GameManager::Instance()->AddGold(CeilToInt(pipe.CurentPipeData->pipeCost * kRefundShare));
    board.DestroyPipe(pipe);
    board.CheckAndConnectPaths();
}

}  // namespace TemplateSystems
