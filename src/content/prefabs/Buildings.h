#pragma once

#include "base/towers/SpecialTowerBehavior.h"
#include "combat/troops/AllyStats.h"
#include "content/models/BuildingModels.h"
#include "engine/core/List.h"
#include "engine/scene/Prefab.h"

// A building is two prefabs: the one that stands on the slot and has the rules, and a model for each level, which has
// the health and is what zombies destroy.
namespace content {

struct Squad {
    engine::Prefab ally;
    Ostrel::AllyStats stats;
    // For each level of the barracks.
    engine::List<int> sizes;
    engine::List<float> trainingSeconds;
};

// For the castle and for walls.
engine::Prefab PlainBuildingPrefab();
engine::Prefab TowerPrefab();
engine::Prefab SpecialTowerPrefab(SpecialTowerType type);
engine::Prefab HousePrefab();
engine::Prefab BarracksPrefab(Squad squad);

engine::Prefab BuildingModelPrefab(BuildingLook look, int level);

}  // namespace content
