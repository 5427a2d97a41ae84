#pragma once

#include "engine/scene/Layer.h"

// The layers that the game's rays, overlaps, triggers and cameras filter by.
namespace Layers {

inline constexpr engine::Layer Default = engine::kDefaultLayer;
inline constexpr engine::Layer Ground = 1;
inline constexpr engine::Layer Enemy = 2;
inline constexpr engine::Layer Tile = 3;
inline constexpr engine::Layer Ally = 4;
inline constexpr engine::Layer Avatar = 5;
// What enemy bullets hurt through the player's statistics.
inline constexpr engine::Layer Player = 6;
inline constexpr engine::Layer Building = 7;
// Blocks the zombies' paths.
inline constexpr engine::Layer Wall = 8;
inline constexpr engine::Layer PlayerBullet = 9;
inline constexpr engine::Layer EnemyBullet = 10;
// The ranges in which towers and heroes notice enemies.
inline constexpr engine::Layer Detector = 11;
// Slots and trees: what the rider uses by riding up to it.
inline constexpr engine::Layer Interactive = 12;
inline constexpr engine::Layer Pipe = 13;
inline constexpr engine::Layer Soldier = 14;
inline constexpr engine::Layer Gate = 15;
// Models that only a menu's own camera sees.
inline constexpr engine::Layer Preview = 16;
// The places that a hero card can be dropped on.
inline constexpr engine::Layer Slot = 17;

}  // namespace Layers
