#pragma once

// The tags by which the sides of the battle find each other.
namespace Tags {

inline constexpr char Enemy[] = "Enemy";
// Soldiers, allies and the living avatar.
inline constexpr char Player[] = "Player";
// The avatar while it is dead.
inline constexpr char Ghost[] = "Ghost";
inline constexpr char Tower[] = "Tower";
inline constexpr char Base[] = "Base";
inline constexpr char Wall[] = "Wall";
inline constexpr char HouseResource[] = "HouseResource";
// What the rider uses by riding up to it, besides a tower.
inline constexpr char SlotBuilder[] = "SlotBuilder";
inline constexpr char Tree[] = "Tree";

}  // namespace Tags
