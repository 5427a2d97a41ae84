#pragma once

#include <map>
#include <string>

#include "base/pipes/PipeShopConfig.h"
#include "engine/scene/Component.h"

class UIGameCtr;

namespace TemplateSystems {

class PipeShopItem;
class TilePipe;

// Fills the pipe shop's stalls: a house and two straights as each build phase starts, and a random offer for each
// reroll, which costs more every time.
class PipeShopController : public engine::Component {
public:
    static constexpr int kRandomRotation = -1;

    engine::List<engine::Ref<PipeShopItem>> pipeShopItems;
    engine::Shared<PipeShopConfig> shopConfig;
    int playerLevel = 1;

    void InitializeShopItems();
    void SetupShop();
    // Pays for a new offer, if the gold is there.
    void RefreshShop();
    int RerollPrice() const;
    void ClearAllShopPipes();

    void CreatePipeInSlot(int slotIndex, engine::Shared<PipeData> pipeData, int indexRotate, TutorialStepID tutorial);
    // Leaves the piece's tutorial step as its template has it. Null when the slot stays empty.
    engine::Ref<PipeLine> CreatePipeInSlotWithRotation(int slotIndex, engine::Shared<PipeData> pipeData,
                                                       int rotationIndex);
    // Lays a piece on an empty tile as if it had been bought and dropped there, but for nothing, so that trashing it
    // refunds nothing. Null when it cannot.
    engine::Ref<PipeLine> GivePipe(const std::string& id, int rotationIndex, TilePipe& tile);
    engine::Shared<PipeData> FindPipeDataById(const std::string& id) const;
    // A random one of that kind.
    engine::Shared<PipeData> FindPipeDataByType(PipeLine::PipeType type) const;
    static int GetRandomIndex(PipeLine::PipeType type);

private:
    void Start() override;
    engine::Ref<PipeLine> MakePipe(const engine::Shared<PipeData>& pipeData, int rotationIndex) const;

    void Instance_OnResourceUpdated(int gold, int /*enemies*/) { UpdateRerollCostUI(gold); }
    void UpdateRerollUI();
    void UpdateRerollCostUI(int playerGold);

    void GenerateShopPipes();
    bool GenerateTutorialShopPipes();
    void GenerateInitialShopPipes();
    void GenerateRandomShopPipes();
    bool ForceHouseSpawner();
    // Tells whether the slot got a house.
    bool FillSlotAtRandom(int slotIndex);
    int& OffersOf(const PipeData& pipeData, int rotation);

    // It has the reroll button.
    engine::Ref<UIGameCtr> hud;
    // Both start again with each build phase.
    int countReroll = 0;
    int consecutiveRollsWithoutHouseSpawner = 0;
    // How often each kind and rotation appears in the offer being drawn.
    std::map<std::string, int> pipeTypeRotationCount;
};

}  // namespace TemplateSystems
