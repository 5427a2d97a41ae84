#pragma once

#include "data/TroopType.h"
#include "engine/scene/Prefab.h"

// The pieces of a troop line. Houses and gate pieces merge and wear their rarity; the plain ones only lead the way.
namespace content {

engine::Prefab HousePiece(TroopType hero);
// Every straight carries a gate, which is what makes a long line worth building and a merge worth its price.
engine::Prefab StraightPiece();
engine::Prefab GateCornerPiece();
engine::Prefab CornerPiece();
engine::Prefab TeePiece();
engine::Prefab CrossPiece();

}  // namespace content
