#pragma once

// The buildings that the rules or the tutorial single out, by their `BuildingData::ID`. The ids are saved with the
// player's cards.
namespace BuildingIds {

inline constexpr char Castle[] = "0";
inline constexpr char ArrowTower[] = "1";
inline constexpr char CannonTower[] = "2";
inline constexpr char LightningTower[] = "3";
inline constexpr char MeleeBarracks[] = "4";
inline constexpr char House[] = "5";
// The one building that extra armour does not protect.
inline constexpr char BallistaTower[] = "6";
inline constexpr char ArcherBarracks[] = "7";

}  // namespace BuildingIds
