#pragma once

#include "engine/scene/Prefab.h"

// Those whom a barracks trains.
namespace content {

engine::Prefab GuardPrefab();
engine::Prefab ArcherPrefab();

}  // namespace content
