#pragma once

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace TemplateSystems {

struct PipeData;
class PipeLine;

// Writes a price in white, or in red when it is more than the player has.
void ShowPrice(engine::Label& label, int price, int playerGold);

// One stall of the pipe shop: the piece on offer and its price.
class PipeShopItem : public engine::Component {
public:
    engine::Ref<engine::Object> _pipePosition;
    float _pipeScaleInShop = 2.15f;
    engine::Ref<engine::Label> _pipeCostText;
    // Shown while a piece is on offer.
    engine::List<engine::Ref<engine::Object>> objShops;

    void Initialize();
    void SetPipe(PipeLine& pipeLine, engine::Shared<PipeData> pipeData);
    void ClearPipe();
    engine::Ref<PipeLine> CurrentPipe() const { return _currentPipe; }
    bool CanAfford(int playerMoney) const;
    void ToggleObjectShop(bool value);
    void UpdateUI();
    // Takes the gold and hands the piece over to the board.
    void HandleBoughtPipeItem();

private:
    engine::Ref<PipeLine> _currentPipe;
    // Outlasts the purchase, until the next offer.
    engine::Shared<PipeData> _currentPipeData;
};

}  // namespace TemplateSystems
