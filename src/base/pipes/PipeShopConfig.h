#pragma once

#include <string>
#include <utility>

#include "base/pipes/PipeLine.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"

namespace TemplateSystems {

// One piece that the shop can offer.
struct PipeData {
    const std::string& Id() const { return id; }
    void SetId(std::string value) { id = std::move(value); }
    const engine::Prefab& PipeTemplate() const { return pipeTemplate; }
    PipeLine::PipeType PipeType() const { return pipeType; }
    int PipeCost() const { return pipeCost; }
    float SpawnWeight() const { return spawnWeight; }
    bool IsSpawner() const { return pipeType == PipeLine::PipeType::Pipe_HouseSpawner; }

    // For a house, its hero's number without leading zeros.
    std::string id;
    engine::Prefab pipeTemplate;
    PipeLine::PipeType pipeType = PipeLine::PipeType::Pipe_I;
    int pipeCost = 100;
    float spawnWeight = 1;
};

using PipeDataList = engine::List<engine::Shared<PipeData>>;

// What the pipe shop sells, and how it draws from that.
struct PipeShopConfig {
    int RefreshCost() const { return refreshCost; }
    // Leaves out the houses of heroes that are not in the player's deck.
    PipeDataList GetAvailablePipes() const;
    PipeDataList AvailablePipes() const { return GetAvailablePipes(); }
    PipeDataList GetRandomPipes(int count, int playerLevel) const;
    // Null for an empty list.
    static engine::Shared<PipeData> SelectPipeByWeight(const PipeDataList& pipes);
    static float GetAdjustedWeight(const PipeData& pipe) { return pipe.spawnWeight; }

    // The price of a build phase's first reroll.
    int refreshCost = 5;
    PipeDataList availablePipes;
};

}  // namespace TemplateSystems
