#pragma once

#include "engine/core/Shared.h"

namespace engine {
class Mesh;
}

// The models of the troop line: its pieces, the board they lie on, the shop and the gates.
namespace content {

// Unturned, a straight runs along z, a corner joins -z and -x, a T joins -x, +x and +z, and a house opens to +z.
enum class PipeShape { Straight, Corner, Tee, Cross, House };

// A piece is an open trough. Its floor takes the material's accent, to show the state of its line; its walls are white,
// to take the colour of its rarity.
engine::Shared<engine::Mesh> PipeFloorMesh(PipeShape shape);
engine::Shared<engine::Mesh> PipeWallMesh(PipeShape shape);
// Points out of a house's door.
engine::Shared<engine::Mesh> HouseArrowMesh();
// Stands across a trough that runs along z.
engine::Shared<engine::Mesh> PipeArchMesh();
// A frame of one tile's size, around a piece that is ready to merge.
engine::Shared<engine::Mesh> MergeFrameMesh();
// Of diameter 1.
engine::Shared<engine::Mesh> ExitFlashMesh();
// A square under a piece, as wide as its tile, that takes the accent.
engine::Shared<engine::Mesh> FaultPlateMesh();

engine::Shared<engine::Mesh> BoardMesh(float size);
engine::Shared<engine::Mesh> TileStoneMesh();

inline constexpr float kStallHeight = 0.14f;
// The stall's counter, on which a piece stands, and how far its front reaches below it.
inline constexpr float kStallCounter = 1.12f;
inline constexpr float kStallFoot = 0.21f;
engine::Shared<engine::Mesh> StallMesh();
// The bin, which stands this high.
inline constexpr float kBinHeight = 0.5f;
engine::Shared<engine::Mesh> TrashMesh();

inline constexpr float kFieldGateWidth = 1.7f;
inline constexpr float kFieldGateHeight = 1.35f;
engine::Shared<engine::Mesh> FieldGateFrameMesh();
// The sheet of light between its posts.
engine::Shared<engine::Mesh> FieldGateVeilMesh();

}  // namespace content
