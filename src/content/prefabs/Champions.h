#pragma once

#include "data/HeroeType.h"
#include "engine/scene/Prefab.h"

// The heroes of a timed run, and what they carry.
namespace content {

// The one template of all heroes. It looks like the main hero and stands unarmed, unless it `fights`.
engine::Prefab HeroPrefab(bool fights);
// A kind's figure, with a CharacterGraphics.
engine::Prefab HeroGraphicsPrefab(HeroeType type);

engine::Prefab CrossbowPrefab();
engine::Prefab BlunderbussPrefab();
engine::Prefab LightningStaffPrefab();
engine::Prefab ShurikenThrowerPrefab();
engine::Prefab FireStaffPrefab();
engine::Prefab IceStaffPrefab();

}  // namespace content
