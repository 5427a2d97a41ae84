#pragma once

#include <array>

#include "engine/core/Math.h"

// Where everything stands on the field, in world units. The board is centred on the origin and +z is up the screen.
// From the bottom: the shop row, the board, the wall, the rider, the battle line, the gate row, the zombies.
namespace content::field {

// A place on the ground.
struct Spot {
    float x = 0;
    float z = 0;

    operator engine::Vec3() const { return {x, 0, z}; }
};

inline constexpr int kBoardSize = 4;
inline constexpr float kTileSpacing = 1;

// Each stall has about 1.3 of width. Any nearer, and a piece just lifted from one would already aim at the board.
inline constexpr std::array kShopSlots{Spot{-1.98f, -3.55f}, Spot{-0.64f, -3.55f}, Spot{0.7f, -3.55f}};
inline constexpr Spot kTrash{2.02f, -3.55f};

// The centre lines of the base's wall: a front and two sides that end beside the board's last row.
inline constexpr float kWallFrontZ = 2.6f;
inline constexpr float kWallSideX = 2.42f;
inline constexpr float kWallEndZ = -2.1f;
inline constexpr float kWallThickness = 0.5f;
// Any higher and it would hide the rider's feet.
inline constexpr float kWallMaxHeight = 0.9f;

// The paved yard that holds the board and the shop. Nothing walks on it but the rider.
inline constexpr float kYardHalfWidth = 2.68f;
inline constexpr float kYardMinZ = -4.6f;
inline constexpr float kYardMaxZ = 2.85f;

// Zombies take no notice of a rider who stands below z = 4.
inline constexpr Spot kRiderSpawn{0, 3.9f};
inline constexpr float kRiderRange = 15;
inline constexpr float kBattleLineZ = 4.5f;
// Gate slot i stands i to the right of this, so slots 2 and 4 cover the board's two halves and 3 its middle.
inline constexpr Spot kGateAnchor{-3, 6.2f};
inline constexpr int kSpawnRadius = 13;
// Enemies appear up to 3 beyond the spawn radius. Tall scenery belongs outside this.
inline constexpr float kWalkableRadius = 17;
inline constexpr float kGroundRadius = 45;

// The safe zone's radius at each of its levels.
inline constexpr std::array kZoneRadii{6.6f, 8.0f, 9.6f, 11.5f};

// Building slots. A building covers about 1.4 each way, the castle 1.7.
inline constexpr Spot kCastleSlot{-3.48f, 0.5f};
// Zone level 1.
inline constexpr Spot kFirstHouseSlot{-3.42f, -2.6f};
inline constexpr Spot kRightTowerSlot{3.5f, 3.9f};
inline constexpr Spot kLeftTowerSlot{-3.5f, 3.9f};
inline constexpr Spot kFirstBarracksSlot{3.48f, 0.5f};
// Zone level 2.
inline constexpr Spot kSecondHouseSlot{3.42f, -2.6f};
inline constexpr Spot kFrontWallSlot{0, 8.2f};
inline constexpr Spot kFarRightTowerSlot{3.9f, 6.7f};
inline constexpr Spot kFarLeftTowerSlot{-3.9f, 6.7f};
// Zone level 3.
inline constexpr Spot kSecondBarracksSlot{-7.2f, 3.6f};
inline constexpr Spot kRightWallSlot{7.6f, 2.4f};
inline constexpr Spot kRearTowerSlot{0, -6.4f};

// Trees for the rider to fell, clear of the slots and of the lane in front of the wall.
inline constexpr std::array kTrees{
    Spot{-3.2f, -5.4f}, Spot{3.3f, -5.3f},  Spot{6.4f, -1.0f},  Spot{-6.8f, -1.8f},
    Spot{-5.6f, -5.2f}, Spot{6.0f, -5.0f},  Spot{6.6f, 4.9f},   Spot{-8.4f, 0.6f},
    Spot{8.4f, -2.6f},  Spot{-7.4f, 6.4f},  Spot{3.6f, 9.2f},   Spot{-3.8f, 9.3f},
    Spot{7.6f, 7.4f},   Spot{-8.6f, -4.0f}, Spot{-2.6f, -8.4f}, Spot{3.0f, -8.2f},
};

// The HUD's bands, in reference pixels. The conveyor owns the bottom one; the reroll and fight buttons sit above it.
inline constexpr float kConveyorHeight = 270;
inline constexpr float kButtonRowHeight = 150;
inline constexpr float kTopBarHeight = 170;

}  // namespace content::field
