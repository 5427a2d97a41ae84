#pragma once

#include "content/models/Figure.h"
#include "data/HeroeType.h"
#include "data/TroopType.h"

// Those who fight on foot for the hold. Their plumes and capes take the material's accent colour, to show rarity.
namespace content {

// A card hero, who is also the soldier of its pipe: Swordsman, Bruiser, Shieldbearer, Scout or Lancer. Driven as the
// horde is: "IsRunning" with "BlendIdle", and the triggers "IsAttack" and "IsDead".
Figure AddSoldierModel(engine::Object& parent, TroopType type);

// The barracks' allies, driven by the triggers "IsRunning", "Idle", "Shoot" and "IsDead". The archer has a muzzle.
Figure AddGuardModel(engine::Object& parent);
Figure AddArcherModel(engine::Object& parent);

// A hero who stands on a slot: the state "Idle" and the trigger "Shoot". The hands are empty; `muzzle` is the grip,
// facing +z, to put a weapon under.
Figure AddChampionModel(engine::Object& parent, HeroeType type);

}  // namespace content
