/*
 * Holds one piece for sale, keeps its price tag up to date and passes the piece on when it is
 * bought. SetPipe fills the stall and ClearPipe empties it. A purchase lets go of the piece but
 * keeps its data, so the two fields are not always set together.
 */
#include "base/pipes/PipeShopItem.h"

#include "base/pipes/Discard.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopConfig.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/UpdateManager.h"
#include "run/GameManager.h"

using namespace engine;

namespace TemplateSystems {

void ShowPrice(Label& label, int price, int playerGold) {
    label.SetText(ToText(price));
    label.color = playerGold >= price ? Colors::White : Colors::Red;
}

void PipeShopItem::Initialize() {
    // Repeated so that the price changes colour as the player's gold changes.
    UpdateManager::Instance()->OnUpdateSecond.Add(this, &PipeShopItem::UpdateUI);
}

// Replaces the stall's references without discarding an earlier piece, so ClearPipe has to come
// first.
void PipeShopItem::SetPipe(PipeLine& pipeLine, Shared<PipeData> pipeData) {
    pipeLine.SetShopItem(this);
    pipeLine.CurentPipeData = pipeData;
    _currentPipe = pipeLine;
    _currentPipeData = pipeData;

    Object& piece = pipeLine.Owner();
    piece.SetName(Owner().Name() + "Piece");
    // The parent comes before position and scale, because both are relative to it.
    piece.SetParent(_pipePosition);
    piece.SetLocalPosition(kZero);
    piece.SetLocalScale(_pipeScaleInShop);
    ToggleObjectShop(true);
    UpdateUI();
}

void PipeShopItem::ClearPipe() {
    // A bought piece is no longer referenced here, so clearing the stall does not destroy it on
    // the board.
    if (_currentPipe) Discard(_currentPipe->Owner());
    _currentPipe = nullptr;
    _currentPipeData = nullptr;
    if (_pipeCostText) _pipeCostText->SetText("");
    ToggleObjectShop(false);
}

bool PipeShopItem::CanAfford(int playerMoney) const {
    return _currentPipeData && playerMoney >= _currentPipeData->pipeCost;
}

void PipeShopItem::ToggleObjectShop(bool value) {
    for (const Ref<Object>& decoration : objShops) decoration->SetActive(value);
}

void PipeShopItem::UpdateUI() {
    if (!_currentPipeData || !_pipeCostText) return;
    ShowPrice(*_pipeCostText, _currentPipeData->pipeCost, GameManager::Instance()->PlayerCurrency());
}

void PipeShopItem::HandleBoughtPipeItem() {
    if (!_currentPipe || !_currentPipeData) {
        LOG_WARNING("No pipe set to buy!");
        return;
    }
    // The piece could only be lifted while the gold was there.
    GameManager::Instance()->TrySpendGold(_currentPipeData->pipeCost);

    PipeLineManager& board = *PipeLineManager::Instance();
    // From now on the piece's OnPlace makes the board check its troop lines again.
    _currentPipe->OnPlace.Add(&board, &PipeLineManager::CheckAndConnectPaths);
    board.AddPipe(_currentPipe);
    _currentPipe = nullptr;
    UpdateUI();
    ToggleObjectShop(false);
}

}  // namespace TemplateSystems
