#pragma once

#include "base/buildings/BaseBuildingBehaviour.h"
#include "engine/scene/Prefab.h"

// A house that pays one building resource for each of its levels whenever a build phase starts.
class ResourceBuildingBehaviour : public BaseBuildingBehaviour {
public:
    // One hops to the rider for each resource paid. They are only for show.
    engine::Prefab coinPrefab;
    // A hop takes this long, and `distanceMultiplier` seconds more for each unit of its length.
    float baseFlyDuration = 0.5f;
    float distanceMultiplier = 0.2f;
    float spreadRadius = 1;
    float jumpPower = 2;
    int numJumps = 1;

    void Initialize(engine::Shared<BuildingData> config) override;
    void Upgrade() override;

    void UpdateResourcePerPhase() { resourcePerPhase = currentLevel; }
    void GenerateResources();
    void SpawnSilverCoin(const engine::Object& target);

private:
    int resourcePerPhase = 0;
};
